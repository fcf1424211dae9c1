/*
 * Reports hovering and brackets a press with gesture and popup events, closing them in reverse
 * order. Hover events go out even while the control is disabled.
 */
#include "widgets/DragControl.h"

namespace vesk
{

void DragControl::mouseEnter (const juce::MouseEvent&)
{
    send (&HBUICallback::mouseEntered);
    repaint();
}

void DragControl::mouseExit (const juce::MouseEvent&)
{
    send (&HBUICallback::mouseExited);
    repaint();
}

void DragControl::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    // Drags are measured from here, so the first one does not jump from where an earlier drag
    // ended.
    lastMousePos = event.getMouseDownPosition();
    openGesture();
}

void DragControl::openGesture()
{
    send (&HBUICallback::beginGesture);
    send (&HBUICallback::showPopup, juce::Point<int>());
}

void DragControl::closeGesture()
{
    send (&HBUICallback::hidePopup);
    send (&HBUICallback::endGesture);
}

juce::Point<float> DragControl::takeMovement (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    // Positions 10, 14, 11 give steps of 4 and -3.
    return (position - std::exchange (lastMousePos, position)).toFloat();
}

} // namespace vesk
