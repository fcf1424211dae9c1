/*
 * Maps a value to one of several states and shows that state's picture. A click acts on release,
 * and a gesture is sent only if the state changes.
 */
#include "widgets/HBMultiSwitch.h"

#include "widgets/Pictures.h"

namespace vesk
{

void HBMultiSwitch::setup (int index, const juce::StringArray& pictureNames, int numberOfStates, HBUICallback* owner)
{
    setParamIndex (index);
    setCallback (owner);
    numStates = numberOfStates;

    // Pictures are appended, so a second call would leave the old ones in front.
    for (int state = 0; state < numStates; ++state)
        images.push_back (loadImage (pictureNames[state].toRawUTF8()));
}

void HBMultiSwitch::mouseDown (const juce::MouseEvent&) { repaint(); }

void HBMultiSwitch::mouseUp (const juce::MouseEvent& event)
{
    repaint();

    // Releasing outside the switch cancels the click.
    if (callback == nullptr || ! getLocalBounds().contains (event.getPosition()))
        return;

    if (const auto state = stateAfterClickAt (event.x); state != stateAt (value))
    {
        // Stored silently first, so that the single report falls inside the gesture.
        setValue (static_cast<float> (state) / static_cast<float> (numStates));

        send (&HBUICallback::beginGesture);
        send (&HBUICallback::valueChanged, value);
        send (&HBUICallback::endGesture);
    }
}

void HBMultiSwitch::paint (juce::Graphics& g)
{
    if (! images.empty())
        drawPicture (g, images[static_cast<size_t> (stateAt (value))], getLocalBounds().toFloat());
}

int HBMultiSwitch::stateAt (float proportion) const
{
    // The upper limit matters for value 1: with three states it gives 3, which is held to 2, the
    // last picture.
    return std::max (0, std::min (static_cast<int> (static_cast<float> (numStates) * proportion), numStates - 1));
}

int HBMultiSwitch::stateAfterClickAt (int x) const
{
    // At width 90 with three states, x = 70 gives 2.33 and so state 2.
    return numStates == 2 ? 1 - stateAt (value) : stateAt (static_cast<float> (x) / static_cast<float> (getWidth()));
}

} // namespace vesk
