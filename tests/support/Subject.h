#pragma once

#include "tests/support/Audio.h"

#include <gtest/gtest.h>

#include <bit>

namespace vesk::test
{

// Defined once for the processor's class and once for the built module, so that one set of claims tests both.
std::unique_ptr<juce::AudioProcessor> makeProcessor();
void prepare (juce::AudioProcessor&, double sampleRate, int numChannels = 2);

/** A prepared processor whose ramps already stand at the given settings. */
inline std::unique_ptr<juce::AudioProcessor> settledAt (const Settings& settings, double sampleRate = 44100.0,
                                                        int numChannels = 2)
{
    auto processor = makeProcessor();
    prepare (*processor, sampleRate, numChannels);
    apply (settings, *processor);

    Audio empty (numChannels, 0);
    juce::MidiBuffer midi;
    processor->processBlock (empty, midi);
    return processor;
}

inline testing::AssertionResult sameBits (const Audio& actual, const Audio& expected)
{
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure() << "the sizes differ";

    for (int frame = 0; frame < actual.getNumSamples(); ++frame)
        for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        {
            const auto a = actual.getSample (channel, frame), b = expected.getSample (channel, frame);

            if (std::bit_cast<std::uint32_t> (a) != std::bit_cast<std::uint32_t> (b))
                return testing::AssertionFailure()
                       << "frame " << frame << " of channel " << channel << " is " << a << ", not " << b;
        }

    return testing::AssertionSuccess();
}

} // namespace vesk::test
