#pragma once

#include "resources/Palette.h"

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

// The editor has two looks, one for each "Type". Any look other than 0 counts as 1.
inline constexpr int veskLook = 0, quelmarLook = 1;

inline juce::Colour accentColour (int look)
{
    return juce::Colour (look == veskLook ? palette::veskAccent : palette::quelmarAccent);
}

inline juce::Colour meterColour (int look)
{
    return juce::Colour (look == veskLook ? palette::veskMeter : palette::quelmarMeter);
}

} // namespace vesk
