/*
 * Stores the value and keeps it in step with the owner: setValue is silent, and changeValue also
 * reports.
 */
#include "widgets/EComponent.h"

namespace vesk
{

void EComponent::setValue (float newValue, bool repaintNow)
{
    value = newValue;

    if (repaintNow)
        repaint();
}

bool EComponent::updateFromHost (bool notifyCallback)
{
    if (callback == nullptr)
        return false;

    const auto hostValue = callback->getValue (paramIndex);

    // An exact comparison, so an unchanged parameter causes neither a repaint nor a report.
    if (hostValue == value)
        return false;

    if (notifyCallback)
        changeValue (hostValue);
    else
        setValue (hostValue);

    return true;
}

void EComponent::changeValue (float newValue)
{
    setValue (newValue);
    send (&HBUICallback::valueChanged, value);
}

} // namespace vesk
