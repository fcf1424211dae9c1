#pragma once

#include "widgets/ContinuousControl.h"
#include "widgets/Look.h"

namespace vesk
{

/** The main control: a round thumb that shows its value as a percentage. It needs SharedFonts to paint. */
class DovaSlider final : public ContinuousControl
{
public:
    DovaSlider() { value = 0.5f; }

    void paint (juce::Graphics&) override;

    // The owner repaints after changing these.
    bool isHorizontal = false; // the value rises to the right, otherwise upwards
    float thumbHalfSize = 27.0f;
    int look = veskLook;

    /** The room beside the thumb for the mark that points at the scale. */
    static constexpr float markMargin = 7.0f;

private:
    Travel travelFor (juce::Point<float> movement) const override;
};

} // namespace vesk
