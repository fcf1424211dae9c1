#pragma once

#include "widgets/DragControl.h"

namespace vesk
{

/** A control that follows a drag or the wheel, ten times finer with Alt, and returns to its default on a double-click.
 */
class ContinuousControl : public DragControl
{
public:
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    /** A movement of the pointer as the control reads it. */
    struct Travel
    {
        float pixels; // towards higher values
        int extent;   // the control's own, in that direction
    };

    virtual Travel travelFor (juce::Point<float> movement) const = 0;
};

} // namespace vesk
