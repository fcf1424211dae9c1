#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// Everything here throws an Error when it fails.

namespace vesk::host
{

/** Opens a complete mono or stereo WAV file. */
std::unique_ptr<juce::AudioFormatReader> openWav (const juce::File& file);

/** Whether both names lead to one existing file, by whatever links. */
bool isSameFile (const juce::File& a, const juce::File& b);

/** Writes 32-bit float beside the destination, which only a successful finish() replaces. */
class WavWriter
{
public:
    WavWriter (const juce::File& destination, double sampleRate, int numChannels);

    void write (const juce::AudioBuffer<float>& audio, int start, int numFrames);
    void finish();

private:
    [[noreturn]] void fail (const juce::String& reason) const;

    juce::TemporaryFile draft;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    juce::int64 numFramesWritten = 0;
};

} // namespace vesk::host
