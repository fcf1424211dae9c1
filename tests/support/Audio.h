/*
 * Builds repeatable test signals, moves parameter values in and out of a processor, and runs audio
 * through it in blocks of chosen sizes. Settings carries the four values; apply sends them as
 * parameter changes, restore as saved state, and valuesOf reads them back in the same order for
 * comparison.
 */
#pragma once

#include "processor/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <initializer_list>

// Signals, and ways to run them through any juce::AudioProcessor: the class itself or the hosted module.

namespace vesk::test
{

using Audio = juce::AudioBuffer<float>;

struct Settings
{
    // The order matters: apply hands the values out by parameter index, and restore passes them on
    // as the bytes of the state.
    float tavi = 0.1f, type = 0.0f, bypass = 0.0f, output = 0.5f;

    std::array<float, Parameter::count> values() const { return { tavi, type, bypass, output }; }
};

inline void apply (const Settings& settings, juce::AudioProcessor& processor)
{
    int index = 0;

    for (const auto value : settings.values())
        processor.getParameters()[index++]->setValueNotifyingHost (value);
}

inline std::array<float, Parameter::count> valuesOf (const juce::AudioProcessor& processor)
{
    const auto value = [&] (int index) { return processor.getParameters()[index]->getValue(); };
    return { value (Parameter::tavi), value (Parameter::type), value (Parameter::bypass), value (Parameter::output) };
}

/** Loads settings as a host loads a project. Not for the hosted module, whose state has the host's wrapping. */
inline void restore (const Settings& settings, juce::AudioProcessor& processor)
{
    // The temporary array lives until the call returns, and sizeof does not evaluate its operand,
    // so values() runs once.
    processor.setStateInformation (settings.values().data(), sizeof (settings.values()));
}

template <typename Function>
Audio makeAudio (int numChannels, int numFrames, Function sampleAt)
{
    // Frames form the outer loop, so a generator with a memory, such as noise, yields the same
    // opening frames whatever the length.
    Audio audio (numChannels, numFrames);

    for (int frame = 0; frame < numFrames; ++frame)
        for (int channel = 0; channel < numChannels; ++channel)
            audio.setSample (channel, frame, sampleAt (channel, frame));

    return audio;
}

/** Always the same white noise, within +-0.5. */
inline Audio noise (int numChannels, int numFrames)
{
    return makeAudio (numChannels, numFrames,
                      [seed = std::uint32_t { 1 }] (int, int) mutable
                      {
                          // The seed wraps at 32 bits, and its top 24 bits fit a float exactly.
                          // From seed 1 the first step gives 1015568748, which shifts to 3967065
                          // and becomes about -0.2635.
                          seed = seed * 1664525u + 1013904223u;
                          return static_cast<float> (seed >> 8) / 16777216.0f - 0.5f;
                      });
}

inline Audio slice (const Audio& audio, int start, int numFrames)
{
    return makeAudio (audio.getNumChannels(), numFrames,
                      [&] (int channel, int frame) { return audio.getSample (channel, start + frame); });
}

inline Audio delayed (const Audio& audio, int delay)
{
    // The length stays the same, so the last frames of the input, as many as the delay, drop out.
    return makeAudio (audio.getNumChannels(), audio.getNumSamples(),
                      [&] (int channel, int frame)
                      { return frame < delay ? 0.0f : audio.getSample (channel, frame - delay); });
}

using BlockCallback = void (juce::AudioProcessor::*) (Audio&, juce::MidiBuffer&);

/** Cuts the audio into blocks of the given sizes, over and over, and returns what the processor makes of it. */
inline Audio process (juce::AudioProcessor& processor, Audio audio, std::initializer_list<int> blockSizes = { 512 },
                      BlockCallback callback = &juce::AudioProcessor::processBlock)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples();)
        for (const auto size : blockSizes)
        {
            // The last block is cut to what remains: 1000 frames at size 512 give 512 and 488.
            // Sizes left in the list after the end give empty blocks. At least one size must be
            // positive, or the loop would not advance.
            const auto numFrames = std::min (size, audio.getNumSamples() - start);
            // The block refers to the samples of the by-value copy, so the processor works in
            // place and the caller's audio stays as it was.
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, numFrames);
            (processor.*callback) (block, midi);
            start += numFrames;
        }

    return audio;
}

inline Audio processBypassed (juce::AudioProcessor& processor, const Audio& audio)
{
    return process (processor, audio, { 500 }, &juce::AudioProcessor::processBlockBypassed);
}

} // namespace vesk::test
