#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

namespace vesk::test
{

template <typename Widget>
Widget& childOf (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* widget = dynamic_cast<Widget*> (child))
            return *widget;

    throw std::logic_error ("no such child");
}

inline juce::Image paintingOf (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

/** Sends a component the events of a pointer that starts at a given place in it. */
class Mouse
{
public:
    explicit Mouse (juce::Component& component, juce::Point<int> start = { 10, 10 })
        : target (component),
          position (start.toFloat())
    {
    }

    Mouse& holdAlt (bool isHeld = true)
    {
        keys = isHeld ? juce::ModifierKeys::altModifier : juce::ModifierKeys::noModifiers;
        return *this;
    }

    Mouse& press()
    {
        pressedAt = position;
        return send (&juce::Component::mouseDown);
    }

    Mouse& dragBy (int x, int y)
    {
        position += juce::Point (x, y).toFloat();
        return send (&juce::Component::mouseDrag);
    }

    Mouse& wheel (float deltaY)
    {
        target.mouseWheelMove (event(), { 0.0f, deltaY, false, false, false });
        return *this;
    }

    Mouse& enter() { return send (&juce::Component::mouseEnter); }
    Mouse& exit() { return send (&juce::Component::mouseExit); }
    Mouse& release() { return send (&juce::Component::mouseUp); }
    Mouse& click() { return press().release(); }

    /** Only the event itself, which JUCE sends after two ordinary clicks. */
    Mouse& doubleClick() { return send (&juce::Component::mouseDoubleClick); }

private:
    juce::MouseEvent event() const
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        return { source, position, keys, 0, 0, 0, 0, 0, &target, &target, {}, pressedAt, {}, 1, false };
    }

    Mouse& send (void (juce::Component::*handler) (const juce::MouseEvent&))
    {
        (target.*handler) (event());
        return *this;
    }

    juce::Component& target;
    juce::Point<float> position, pressedAt;
    juce::ModifierKeys keys;
};

/** Notes whether a component has asked to be repainted, as a whole. */
class RepaintSpy final : public juce::CachedComponentImage
{
public:
    /** The component owns the spy, and paints nothing from then on. */
    static RepaintSpy& on (juce::Component& component)
    {
        component.setVisible (true);
        auto* spy = new RepaintSpy;
        component.setCachedComponentImage (spy);
        spy->wasAsked = false;
        return *spy;
    }

    /** Since the last call. */
    bool sawRepaint() { return std::exchange (wasAsked, false); }

private:
    bool invalidateAll() override { return wasAsked = true; }
    bool invalidate (const juce::Rectangle<int>&) override { return true; }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    bool wasAsked = false;
};

} // namespace vesk::test
