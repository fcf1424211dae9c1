#pragma once

#include "widgets/HBUICallback.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vesk
{

/** The base of every control: one normalised value, the parameter that it edits, and an owner to report to. */
class EComponent : public juce::Component
{
public:
    /** The callback must outlive the control. */
    virtual void setCallback (HBUICallback* newCallback) { callback = newCallback; }

    virtual void setParamIndex (int index) { paramIndex = index; }
    virtual int getParamIndex() const { return paramIndex; }

    /** Setting a value tells the callback nothing. */
    virtual void setValue (float newValue, bool repaintNow);
    virtual void setValue (float newValue) { setValue (newValue, true); }
    virtual float getValue() const { return value; }

    /** Adopts the callback's value for the parameter, and returns whether that changed anything. */
    virtual bool updateFromHost (bool notifyCallback);

    // For controls with more than one value, of which there are none.
    virtual float getValueAt (int /*index*/) const { return getValue(); }
    virtual void setValueAt (int /*index*/, float newValue) { setValue (newValue); }
    virtual float getAuxValue1() const { return 0.0f; }
    virtual float getAuxValue2() const { return 0.0f; }
    virtual void auxHook1() {}
    virtual void auxHook2() {}

protected:
    /** Sends an event to the callback, if there is one, with this control and its index in front of the arguments. */
    template <typename... Arguments>
    void send (void (HBUICallback::*event) (EComponent*, int, Arguments...), Arguments... arguments)
    {
        if (callback != nullptr)
            (callback->*event) (this, paramIndex, arguments...);
    }

    /** Stores and repaints a value that the user chose, and reports it. */
    void changeValue (float newValue);

    HBUICallback* callback = nullptr;
    float value = 0.0f;
    int paramIndex = -1;
};

} // namespace vesk
