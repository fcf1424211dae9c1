/*
 * Paints the slider from its value and tells the base class how a drag maps to it. Positions are
 * computed along and across the track, so one set of measures serves both orientations. The thumb,
 * its mark and the percentage share the same offset and therefore move together.
 */
#include "widgets/DovaSlider.h"

#include "widgets/SharedFonts.h"

namespace vesk
{

ContinuousControl::Travel DovaSlider::travelFor (juce::Point<float> movement) const
{
    // Screen y grows downwards, so it is negated to make an upward drag raise the value.
    return isHorizontal ? Travel { movement.x, getWidth() } : Travel { -movement.y, getHeight() };
}

void DovaSlider::paint (juce::Graphics& g)
{
    constexpr float thumbInset = 1.5f;

    const auto boxSize = 2.0f * thumbHalfSize;
    const auto radius = (boxSize - 2.0f * thumbInset) * 0.5f;
    // The box stays inside the track at both ends: with width 254 and a box of 54, value 0.5 gives
    // 100. Vertically the value is inverted, as offset 0 is the top.
    const auto offset = isHorizontal ? (static_cast<float> (getWidth()) - boxSize) * value
                                     : (static_cast<float> (getHeight()) - boxSize) * (1.0f - value);

    // Everything below is measured along the track and across it.
    const auto at = [this] (float along, float across) {
        return isHorizontal ? juce::Point { along, across } : juce::Point { across, along };
    };

    const auto area = [&] (float along, float across, float length, float breadth)
    { return juce::Rectangle (at (0.0f, 0.0f), at (length, breadth)).withPosition (at (along, across)); };

    g.setColour (accentColour (look));

    // A half size of 1.5 or less leaves no room for the circle within its inset.
    if (radius > 0.0f)
    {
        const auto centre = at (offset + thumbInset + radius, markMargin + thumbInset + radius);

        juce::Path thumb;
        thumb.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.0f, juce::MathConstants<float>::twoPi, true);
        g.fillPath (thumb);
    }

    // The mark is centred on the thumb and spans 2 to 10 across, so it runs into the circle, which
    // starts at 8.5.
    g.drawRect (area (offset + thumbHalfSize - 1.0f, 2.0f, 2.0f, 8.0f), 1.0f);

    // Truncated, not rounded, so that only the very top reads 100.
    const auto percentage = static_cast<int> (value * 100.0f);

    g.setFont (
        SharedFonts::getInstance()->getPrimaryFont (static_cast<float> (static_cast<double> (thumbHalfSize) * 0.85)));
    g.setColour (juce::Colours::white);
    g.drawText (juce::String (percentage), area (offset, markMargin, boxSize, boxSize), juce::Justification::centred);
}

} // namespace vesk
