/*
 * Draws a translucent box with a thin outline and the first text centred in it; setText stores new
 * content and asks for a repaint.
 */
#include "widgets/HBChangeView.h"

#include "widgets/SharedFonts.h"

namespace vesk
{

HBChangeView::HBChangeView()
{
    setInterceptsMouseClicks (false, false);
    // The alpha starts at 0, so the bubble is invisible until its owner raises the component's own
    // alpha.
    setAlpha (alpha);
}

void HBChangeView::setText (float newValue, const juce::String& newText, const juce::String& newSecondText)
{
    value = newValue;
    text = newText;
    secondText = newSecondText;
    repaint();
}

void HBChangeView::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.fillAll (juce::Colour::fromFloatRGBA (0.15f, 0.15f, 0.17f, 0.85f));
    g.setColour (juce::Colour::fromFloatRGBA (1.0f, 1.0f, 1.0f, 0.75f));
    g.drawRect (area, 1.0f);
    g.setFont (SharedFonts::getInstance()->getPrimaryFont (12.0f));
    g.drawText (text, area, juce::Justification::centred);
}

} // namespace vesk
