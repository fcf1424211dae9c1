/*
 * Runs a two-position knob whose pointer follows dragValue during a drag, while value keeps the
 * old position until the release. The release then picks an end, reports it and closes the gesture
 * that the press opened.
 */
#include "widgets/HBImageKnob.h"

#include "widgets/Look.h"
#include "widgets/RadialTick.h"

namespace vesk
{

void HBImageKnob::mouseDown (const juce::MouseEvent& event)
{
    // Starting from the stored value lets mouseUp tell a click from a drag by the difference.
    dragValue = value;
    isDragging = true;
    DragControl::mouseDown (event);
}

void HBImageKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    constexpr float sensitivity = 0.75f;
    // At height 60, 20 pixels upwards add 20 * 0.75 / 60 = 0.25.
    dragValue = limited (dragValue - shareOf (takeMovement (event).y * sensitivity, getHeight()));
    repaint();
}

void HBImageKnob::mouseUp (const juce::MouseEvent&)
{
    isDragging = false;

    if (! isEnabled())
        return;

    constexpr double shortestDrag = 0.03;
    const auto isClick = static_cast<double> (std::abs (dragValue - value)) < shortestDrag;
    // A drag from 0 to 0.4 falls back to 0, but one that ends within 0.03 of its start counts as a
    // click and flips.
    const auto endsHigh = isClick ? value <= 0.5f : dragValue > 0.5f;

    changeValue (endsHigh ? 1.0f : 0.0f);
    closeGesture();
}

void HBImageKnob::paint (juce::Graphics& g)
{
    drawPicture (g, quelmarDot, { 62.0f, 0.0f, 8.0f, 8.0f });
    drawPicture (g, veskDot, { 67.0f, 22.0f, 8.0f, 8.0f });

    const auto isLow = value < 0.5f;
    const juce::Rectangle disc { 0.0f, 1.0f, 50.0f, 50.0f };
    g.setColour (accentColour (isLow ? veskLook : quelmarLook));
    g.fillEllipse (disc);

    // The pointer swings by half a radian, from the dot on the right to the one above it.
    const auto position = isDragging ? dragValue : (isLow ? 0.0f : 1.0f);
    const auto angle = static_cast<float> (static_cast<double> (position) * 0.5 + juce::MathConstants<double>::halfPi);
    drawRadialTick (g, disc.getCentre(), angle, 25.0f, 32.0f, 2.5f);
}

} // namespace vesk
