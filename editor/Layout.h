#pragma once

#include "widgets/DovaSlider.h"

namespace vesk
{

/** Where everything goes, in pixels from the background's corner. The artwork is drawn around these positions. */
struct Layout
{
    using Area = juce::Rectangle<float>;

    static constexpr int portraitWidth = 414, portraitHeight = 528;

    /** Portrait where its height fits, and landscape below that. */
    static Layout forHeight (int editorHeight, float thumbHalfSize)
    {
        constexpr float sliderTravel = 119.0f;
        const auto sliderLength = 2.0f * thumbHalfSize + sliderTravel;
        const auto sliderBreadth = 2.0f * thumbHalfSize + DovaSlider::markMargin;

        if (editorHeight >= portraitHeight)
            return { .isHorizontal = false,
                     .background = { 0, 0, portraitWidth, portraitHeight },
                     .logoVesk = { 168, 406, 78, 77 },
                     .logoQuelmar = { 137, 406, 140, 77 },
                     .makerLogo = { 329, 503, 75, 15 },
                     .strip = { 285, 255, 6, 121 },
                     .versionLabel = { 0, 518, 46, 10 },
                     .bypassSwitch = { 382, 9, 24, 24 },
                     .typeKnob = { 60, 289, 120, 51 },
                     .outputKnob = { 67, 427, 36, 36 },
                     .visuals = { 87, 51, 240, 180 },
                     .meterPin = { 175, 224, 64, 159 },
                     .mainSlider = { 297, 256 - thumbHalfSize, sliderBreadth, sliderLength } };

        return { .isHorizontal = true,
                 .background = { 0, 0, 548, 335 },
                 .logoVesk = { 208, 238, 78, 77 },
                 .logoQuelmar = { 177, 238, 140, 77 },
                 .makerLogo = { 463, 310, 75, 15 },
                 .strip = { 362, 181, 121, 6 },
                 .versionLabel = { 3, 322, 46, 10 },
                 .bypassSwitch = { 9, 9, 24, 24 },
                 .typeKnob = { 59, 124, 120, 51 },
                 .outputKnob = { 70, 258, 36, 36 },
                 .visuals = { 153, 4, 180, 240 },
                 .meterPin = { 325, 89, 159, 64 },
                 .mainSlider = { 337, 192, sliderLength, sliderBreadth } };
    }

    /** The offset that centres the layout in an editor. It may be negative, or fall on a half pixel. */
    juce::Point<float> originIn (juce::Rectangle<int> editorArea) const
    {
        return editorArea.toFloat().getCentre() - background.getCentre();
    }

    bool isHorizontal;
    Area background, logoVesk, logoQuelmar, makerLogo, strip;
    Area versionLabel, bypassSwitch, typeKnob, outputKnob, visuals, meterPin, mainSlider;
};

} // namespace vesk
