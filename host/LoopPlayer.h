#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <thread>

namespace vesk::host
{

/** Stands in for an audio device: loops a file through an active plug-in at its real pace, and drops the output. */
class LoopPlayer
{
public:
    LoopPlayer (juce::AudioFormatReader& source, juce::AudioProcessor& plugin);

private:
    std::jthread audioThread;
};

} // namespace vesk::host
