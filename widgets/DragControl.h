#pragma once

#include "widgets/EComponent.h"

namespace vesk
{

/** What the knobs and the slider have in common: a press opens a gesture, and a drag is measured event by event. */
class DragControl : public EComponent
{
public:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

protected:
    void openGesture();
    void closeGesture();

    /** How far the pointer has moved since the previous event, so that a return from beyond an end acts at once. */
    juce::Point<float> takeMovement (const juce::MouseEvent&);

    /** A distance as a share of the control's extent, with a floor that keeps a small control from being twitchy. */
    static float shareOf (float pixels, int extent) { return pixels / static_cast<float> (std::max (60, extent)); }

    static float limited (float normalised) { return std::clamp (normalised, 0.0f, 1.0f); }

private:
    juce::Point<int> lastMousePos;
};

} // namespace vesk
