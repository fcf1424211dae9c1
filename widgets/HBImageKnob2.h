#pragma once

#include "widgets/ContinuousControl.h"
#include "widgets/Look.h"

namespace vesk
{

/** A round knob, turned by a vertical drag, whose tick sweeps 270 degrees from lower left to lower right. */
class HBImageKnob2 final : public ContinuousControl
{
public:
    void paint (juce::Graphics&) override;

    /** The owner repaints after changing it. */
    juce::Colour colour = accentColour (veskLook);

private:
    Travel travelFor (juce::Point<float> movement) const override;
};

} // namespace vesk
