/*
 * Fills a 49-sided polygon that passes for an ellipse. All the geometry is worked out along and
 * across the axis, and pointAt swaps the two for a vertical layout.
 */
#include "widgets/ChangeVisuals.h"

namespace vesk
{

void ChangeVisuals::paint (juce::Graphics& g)
{
    constexpr int numSides = 49;
    constexpr auto angleStep = juce::MathConstants<float>::twoPi / numSides;

    // "Along" runs towards the fixed edge.
    const auto length = isHorizontal ? getWidth() : getHeight();
    const auto breadth = isHorizontal ? getHeight() : getWidth();

    // With length 100 and level 1 the radii are 45 along and 55 across, so the breadth must be at
    // least 110 for nothing to be cut off.
    const auto squash = level * 0.1f;
    const auto radius = static_cast<float> (length) * 0.5f;
    const auto radiusAlong = (1.0f - squash) * radius, radiusAcross = (1.0f + squash) * radius;
    const auto offsetAlong = radius - radiusAlong, offsetAcross = static_cast<float> (breadth - length) * 0.5f;

    const auto pointAt = [&] (float angle)
    {
        // At angle 0 this is radius + radius whatever the level, which pins the fixed edge; at pi
        // it moves from 0 to 10 in that example.
        const auto along = std::cos (angle) * radiusAlong + radius + offsetAlong;
        const auto across = std::sin (angle) * radiusAcross + radius + offsetAcross;
        return isHorizontal ? juce::Point { along, across } : juce::Point { across, along };
    };

    auto angle = juce::MathConstants<float>::pi;
    juce::Path outline;
    outline.startNewSubPath (pointAt (angle));

    for (int side = 0; side < numSides; ++side)
    {
        angle += angleStep;
        outline.lineTo (pointAt (angle));
    }

    outline.closeSubPath();
    g.setColour (accentColour (look));
    g.fillPath (outline);
}

} // namespace vesk
