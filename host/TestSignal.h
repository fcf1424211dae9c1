#pragma once

#include <juce_core/juce_core.h>

namespace vesk::host
{

/** Writes a four-second stereo loop of drums, bass and an arpeggio, which has something in each of the four bands. */
void writeTestSignal (const juce::File& file);

} // namespace vesk::host
