#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

class EComponent;

/** How a control talks to its owner, on the message thread. Values are normalised, and an index is a parameter's. */
class HBUICallback
{
public:
    virtual ~HBUICallback() = default;

    virtual void valueChanged (EComponent* /*source*/, int /*index*/, float /*value*/) {}
    virtual void mouseEntered (EComponent* /*source*/, int /*index*/) {}
    virtual void mouseExited (EComponent* /*source*/, int /*index*/) {}
    virtual void showPopup (EComponent* /*source*/, int /*index*/, juce::Point<int> /*anchor*/) {}
    virtual void hidePopup (EComponent* /*source*/, int /*index*/) {}

    // No control sends or asks for these four.
    virtual void auxiliaryEvent1 (EComponent* /*source*/, int /*index*/) {}
    virtual void auxiliaryEvent2 (EComponent* /*source*/, int /*index*/) {}
    virtual juce::String getValueText (int /*index*/) { return "strVal"; }
    virtual juce::String getParameterName (int index) { return "PAR" + juce::String (index); }

    virtual float getDefaultValue (int /*index*/) { return 0.0f; }
    virtual float getValue (int /*index*/) { return 0.0f; }

    /** These frame every change of value except a wheel step. */
    virtual void beginGesture (EComponent* /*source*/, int /*index*/) {}
    virtual void endGesture (EComponent* /*source*/, int /*index*/) {}
};

} // namespace vesk
