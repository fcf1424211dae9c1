#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vesk
{

/** A bubble with one line of text, which lets clicks through. Its owner places and fades it. Needs SharedFonts. */
class HBChangeView final : public juce::Component
{
public:
    HBChangeView();

    void setText (float newValue, const juce::String& newText, const juce::String& newSecondText);
    void paint (juce::Graphics&) override;

    bool isShown = false; // whether the owner is fading it in or out
    float alpha = 0.0f;   // how far that fade has come
    juce::String text;

    // Kept, but not drawn.
    float value = 0.0f;
    juce::String secondText;
};

} // namespace vesk
