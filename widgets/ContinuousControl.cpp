/*
 * Turns pointer and wheel movement into relative changes of the value. A subclass supplies the
 * direction and scale through travelFor, while the base class measures the movement and opens the
 * gesture on the press.
 */
#include "widgets/ContinuousControl.h"

namespace vesk
{

void ContinuousControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    const auto [pixels, extent] = travelFor (takeMovement (event));
    // With an extent of 200, 20 pixels change the value by 0.1, or by 0.01 with Alt.
    changeValue (limited (value + shareOf (event.mods.isAltDown() ? pixels * 0.1f : pixels, extent)));
}

void ContinuousControl::mouseUp (const juce::MouseEvent&)
{
    if (isEnabled())
        closeGesture();
}

void ContinuousControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (! isEnabled() || callback == nullptr)
        return;

    setValue (callback->getDefaultValue (paramIndex));

    // The second release has already closed the gesture of its press, so the reset needs one of
    // its own.
    openGesture();
    send (&HBUICallback::valueChanged, value);
    closeGesture();
}

void ContinuousControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled())
        return;

    const auto step = static_cast<double> (wheel.deltaY) * (event.mods.isAltDown() ? 0.02 : 0.2);
    changeValue (limited (static_cast<float> (static_cast<double> (value) + step)));
}

} // namespace vesk
