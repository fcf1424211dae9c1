#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

/** Strokes a knob's pointer in the current colour. The angle is in radians, anticlockwise from straight down. */
inline void drawRadialTick (juce::Graphics& g, juce::Point<float> centre, float angle, float fromRadius, float toRadius,
                            float thickness)
{
    const juce::Point direction { std::sin (angle), std::cos (angle) };

    juce::Path tick;
    tick.startNewSubPath (direction * fromRadius + centre);
    tick.lineTo (direction * toRadius + centre);
    g.strokePath (tick, juce::PathStrokeType (thickness));
}

} // namespace vesk
