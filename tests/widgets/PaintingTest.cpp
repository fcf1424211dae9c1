/*
 * Renders the widgets into images and checks chosen pixels, the box around the painted area, or
 * whole images against each other. The fixture provides the shared fonts for the length of a test.
 * Expected places are written as numbers for a fixed component size, so a change of layout has to
 * be matched here. Where a widget has two orientations or several looks, tables or loops run the
 * same checks over them.
 */
#include "tests/support/Pixels.h"
#include "tests/support/Widgets.h"
#include "widgets/ChangeVisuals.h"
#include "widgets/DovaPin.h"
#include "widgets/DovaSlider.h"
#include "widgets/HBChangeView.h"
#include "widgets/HBImageKnob.h"
#include "widgets/HBImageKnob2.h"
#include "widgets/HBMultiSwitch.h"
#include "widgets/SharedFonts.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
// The fonts are acquired before the test body and released after its local widgets are gone.
struct Painting : testing::Test
{
    Painting()
    {
        const juce::Font font = juce::Typeface::createSystemTypefaceFor (
            BinaryData::AvenirNextCondensedMedium06_ttf, BinaryData::AvenirNextCondensedMedium06_ttfSize);
        SharedFonts::acquire (font, font, font);
    }

    ~Painting() override { SharedFonts::release(); }
};

// At least half opaque, so that faint antialiased edges do not widen the measured area.
bool isInked (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getAlpha() >= 128; }

/** "x y width height" of what a component paints. */
std::string inkedArea (juce::Component& component)
{
    const auto image = paintingOf (component);
    return extentWhere (image, [&] (int x, int y) { return isInked (image, x, y); }).toString().toStdString();
}
} // namespace

TEST_F (Painting, TheSwitchShowsThePictureOfItsStateAndSkipsAMissingOne)
{
    HBMultiSwitch control;
    control.setSize (24, 24);
    EXPECT_EQ (inkedArea (control), "0 0 0 0");

    control.setup (0, { "plupp_vesk", "missing", "plupp_quelmar" }, 3, nullptr);

    // With three states, 0.3 times 3 is 0.9 and gives the first picture, while 0.5 gives 1.5 and
    // so the second, whose name finds no picture and leaves the pixel clear. Values of -1 and 1
    // are held to the first and last state.
    for (const auto& [value, colour] : { std::pair { -1.0f, warm }, { 0.3f, warm }, { 0.5f, clear }, { 1.0f, cool } })
    {
        control.setValue (value);
        EXPECT_EQ (pixel (paintingOf (control), 12, 12), colour) << value;
    }
}

TEST_F (Painting, TheTwoStateKnobsPointerFollowsADragButItsColourWaitsForTheRelease)
{
    HBImageKnob knob;
    knob.setSize (120, 51);
    const auto pointsRight = [&] { return isInked (paintingOf (knob), 54, 26); };
    const auto pointsUp = [&] { return isInked (paintingOf (knob), 50, 12); };

    // Just under the midpoint, so the knob still has the colours of the lower state.
    knob.setValue (0.495f);
    EXPECT_TRUE (pointsRight() && ! pointsUp());
    EXPECT_EQ (pixel (paintingOf (knob), 71, 26), warm);
    EXPECT_EQ (pixel (paintingOf (knob), 66, 4), cool);

    Mouse mouse (knob);
    mouse.press().dragBy (0, -80);
    EXPECT_TRUE (pointsUp() && ! pointsRight());
    // The pointer has already turned, but this place changes from warm to cool only at the
    // release.
    EXPECT_EQ (pixel (paintingOf (knob), 25, 26), warm);

    mouse.release();
    EXPECT_TRUE (pointsUp());
    EXPECT_EQ (pixel (paintingOf (knob), 25, 26), cool);
}

TEST_F (Painting, TheRoundKnobsTickSweepsFromLowerLeftOverTheTopToLowerRight)
{
    HBImageKnob2 knob;
    knob.setSize (36, 50);

    const std::pair<float, juce::Point<int>> ticks[] = { { 0.0f, { 6, 29 } },
                                                         { 0.5f, { 18, 1 } },
                                                         { 1.0f, { 29, 29 } } };

    for (const auto& tick : ticks)
    {
        knob.setValue (tick.first);
        const auto image = paintingOf (knob);
        EXPECT_EQ (pixel (image, 18, 18), warm);

        // Checks the places of the other two ticks as well, so a tick that stayed behind or was
        // drawn twice would fail.
        for (const auto& [value, place] : ticks)
            EXPECT_EQ (isInked (image, place.x, place.y), value == tick.first) << tick.first << ", " << value;
    }
}

TEST_F (Painting, TheSlidersThumbAndMarkTravelAlongTheTrackInTheLooksColour)
{
    // The thumb is 57 by 50 and keeps 2 pixels from the edges. On the vertical track of 173, value
    // 1 puts its top at 2 and value 0 at 173 - 50 - 2 = 121. The horizontal cases swap the axes,
    // and there the value grows to the right.
    const struct
    {
        bool isHorizontal;
        float value;
        int look;
        const char* area;
        juce::Point<int> mark;
    } cases[] = { { false, 1, 0, "2 2 57 50", { 3, 26 } },
                  { false, 0, 1, "2 121 57 50", { 3, 146 } },
                  { true, 0, 2, "2 2 50 57", { 26, 3 } },
                  { true, 1, 0, "121 2 50 57", { 146, 3 } } };

    for (const auto& c : cases)
    {
        DovaSlider slider;
        slider.isHorizontal = c.isHorizontal;
        slider.look = c.look;
        slider.setSize (c.isHorizontal ? 173 : 61, c.isHorizontal ? 61 : 173);
        slider.setValue (c.value);

        EXPECT_EQ (inkedArea (slider), c.area);
        EXPECT_EQ (pixel (paintingOf (slider), c.mark.x, c.mark.y), c.look == 0 ? warm : cool);
    }
}

TEST_F (Painting, TheSlidersNumberIsAWhiteTruncatedPercentage)
{
    // With no room to travel, only the number changes.
    const auto paintingAt = [] (float value)
    {
        DovaSlider slider;
        // The thumb's 50 pixels and the two margins of 2 fill the height of 54.
        slider.setSize (61, 54);
        slider.setValue (value);
        return paintingOf (slider, 2.0f);
    };

    EXPECT_TRUE (looksTheSame (paintingAt (0.999f), paintingAt (0.991f)));
    EXPECT_FALSE (looksTheSame (paintingAt (0.999f), paintingAt (1.0f)));
    // As a float, 0.53 lies slightly below 0.53, so it truncates to 52, just as 0.521 does.
    EXPECT_TRUE (looksTheSame (paintingAt (0.53f), paintingAt (0.521f)));
    EXPECT_FALSE (looksTheSame (paintingAt (0.521f), paintingAt (0.519f)));

    const auto image = paintingAt (0.88f);
    const auto number = extentWhere (image, [&] (int x, int y) { return pixel (image, x, y) == white; });
    // The image has twice the size, so this point is (34, 27) in the slider: halfway down, and a
    // little right of the middle.
    EXPECT_LE (number.getCentre().getDistanceFrom ({ 68, 54 }), 2);
}

TEST_F (Painting, TheBubbleIsATranslucentBoxThatLetsClicksThrough)
{
    HBChangeView bubble;
    bubble.setSize (44, 18);
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    EXPECT_FALSE (bubble.hitTest (22, 9));

    const auto empty = paintingOf (bubble);
    // The component's own alpha is 0, yet the snapshot shows its painting: 217 of 255 is about 85
    // percent opaque.
    EXPECT_EQ (empty.getPixelAt (22, 9).getAlpha(), 217);
    EXPECT_LT (empty.getPixelAt (22, 9).getBrightness(), 0.2f);
    // The left edge is bright, against the dark inside.
    EXPECT_GT (empty.getPixelAt (0, 9).getBrightness(), 0.75f);

    bubble.setText (0.0f, "0.00 dB", {});
    EXPECT_FALSE (looksTheSame (paintingOf (bubble), empty));

    // Comes after the image comparison, because a component with a spy paints nothing.
    auto& spy = RepaintSpy::on (bubble);
    bubble.setText (0.0f, "3.52 dB", {});
    EXPECT_TRUE (spy.sawRepaint());
}

TEST_F (Painting, TheMeterBarGrowsAlongTheTrackInItsPicture)
{
    for (const auto isHorizontal : { false, true })
        for (const auto look : { 0, 1, 2 })
        {
            DovaPin pin;
            pin.isHorizontal = isHorizontal;
            pin.look = look;
            pin.level = 0.5f;
            pin.setSize (isHorizontal ? 159 : 64, isHorizontal ? 64 : 159);

            const auto image = paintingOf (pin);
            // Swaps the coordinates for the vertical pin, so that one set of places along and
            // across the track serves both directions.
            const auto at = [&] (int along, int across)
            { return isHorizontal ? pixel (image, along, across) : pixel (image, across, along); };

            const auto accent = look == 0 ? warm : cool, bar = look == 0 ? warmBar : coolBar;
            EXPECT_EQ (at (10, 32), accent) << "the neck";
            EXPECT_EQ (at (31, 32), bar);
            // At level 0.5 the fill ends between 94 and 98 along the track, and the remainder is
            // white.
            EXPECT_EQ (at (94, 32), bar);
            EXPECT_EQ (at (98, 32), white);
            EXPECT_EQ (at (155, 32), white);

            // The bar is 8 pixels wide, 28 to 35, with an accent rim one pixel thick at both
            // sides. It is checked in the filled part at 80 and in the empty part at 110.
            for (int across = 28; across < 36; ++across)
            {
                const auto isRim = across == 28 || across == 35;
                EXPECT_EQ (at (80, across), isRim ? accent : bar) << across;
                EXPECT_EQ (at (110, across), isRim ? accent : white) << across;
            }
        }
}

TEST_F (Painting, TheDiscFlattensAgainstItsFixedEdge)
{
    // At level 0 the disc is a centred circle of 180. At level 1 it is a tenth shorter and a tenth
    // wider, 162 by 198. The vertical one starts at 18 and still ends at 180, so its bottom edge
    // stays put; the horizontal one keeps its right edge in the same way.
    const struct
    {
        bool isHorizontal;
        float level;
        int look;
        const char* area;
    } cases[] = { { false, 0, 0, "30 0 180 180" }, { false, 1, 1, "21 18 198 162" }, { true, 1, 2, "18 21 162 198" } };

    for (const auto& c : cases)
    {
        ChangeVisuals visuals;
        visuals.isHorizontal = c.isHorizontal;
        visuals.level = c.level;
        visuals.look = c.look;
        visuals.setSize (c.isHorizontal ? 180 : 240, c.isHorizontal ? 240 : 180);

        EXPECT_EQ (inkedArea (visuals), c.area);
        EXPECT_EQ (pixel (paintingOf (visuals), 100, 100), c.look == 0 ? warm : cool);
    }
}

} // namespace vesk::test
