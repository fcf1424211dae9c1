#pragma once

#include "widgets/DragControl.h"
#include "widgets/Pictures.h"

namespace vesk
{

/** A knob with two positions. A click flips it; a drag swings the pointer, and the release snaps it to the nearer end.
    The value changes only at the release.
*/
class HBImageKnob final : public DragControl
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    const juce::Image veskDot = loadImage ("plupp_vesk");
    const juce::Image quelmarDot = loadImage ("plupp_quelmar");

    bool isDragging = false;
    float dragValue = 0.0f; // where the pointer stands while isDragging
};

} // namespace vesk
