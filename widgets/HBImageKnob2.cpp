/*
 * Draws a filled disc with a tick around its rim and scales vertical drags. The radius comes from
 * the width alone, so the knob should be square.
 */
#include "widgets/HBImageKnob2.h"

#include "widgets/RadialTick.h"

namespace vesk
{

ContinuousControl::Travel HBImageKnob2::travelFor (juce::Point<float> movement) const
{
    constexpr float sensitivity = 0.45f;
    // At height 90, the full range takes 90 / 0.45 = 200 pixels.
    return { -movement.y * sensitivity, getHeight() };
}

void HBImageKnob2::paint (juce::Graphics& g)
{
    constexpr float ringWidth = 4.0f;
    constexpr auto halfTurn = juce::MathConstants<double>::pi;

    const auto side = static_cast<float> (getWidth());
    const auto radius = side * 0.5f;

    g.setColour (colour);
    g.fillEllipse (juce::Rectangle (side, side).reduced (ringWidth));

    // Values 0, 0.5 and 1 give 0.75, 0 and -0.75 pi, measured from the top.
    const auto fromTop = static_cast<float> (static_cast<double> (1.0f - value) * halfTurn * 1.5 - 0.75 * halfTurn);
    const auto angle = static_cast<float> (static_cast<double> (fromTop) + halfTurn);
    drawRadialTick (g, { radius, radius }, angle, radius, radius - ringWidth, 1.5f);
}

} // namespace vesk
