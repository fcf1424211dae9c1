/*
 * Draws the track picture over the whole component and then strokes the level bar on top of it.
 */
#include "widgets/DovaPin.h"

namespace vesk
{

void DovaPin::paint (juce::Graphics& g)
{
    // The track in the pictures is drawn to these measures.
    constexpr float startMargin = 32.0f, endMargin = 4.0f, thickness = 6.0f;

    const auto area = getLocalBounds().toFloat();
    const auto length = isHorizontal ? area.getWidth() : area.getHeight();

    const auto at = [&] (float along)
    { return isHorizontal ? area.getCentre().withX (along) : area.getCentre().withY (along); };

    // Set before the picture because drawImage also uses the current opacity.
    g.setColour (meterColour (look));
    drawPicture (g, pinImages[look != veskLook][isHorizontal], area);

    juce::Path bar;
    bar.startNewSubPath (at (startMargin));
    // With length 160 and level 0.5 the bar ends at 32 + 124 * 0.5 = 94, plus 3 for the rounded
    // cap.
    bar.lineTo (at (startMargin + (length - startMargin - endMargin) * level));
    g.strokePath (bar, { thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded });
}

} // namespace vesk
