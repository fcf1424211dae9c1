#pragma once

#include "host/HostedPlugin.h"

namespace vesk::host
{

/** Hears after each block how much is done, from 0 to 1. Throwing abandons the output. */
using Progress = std::function<void (double)>;

/** Streams a WAV file through the built module into a file of the same length, with the latency taken out.
    Throws an Error on failure, and then leaves every file as it was.
*/
void render (const juce::File& input, const juce::File& output, const ParameterValues& values,
             const Progress& progress);

} // namespace vesk::host
