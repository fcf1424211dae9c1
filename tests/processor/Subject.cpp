/*
 * Supplies the shared tests with the processor class itself, prepared with equal input and output
 * channels for blocks of up to 512 samples.
 */
#include "tests/support/Subject.h"

#include "processor/DovaAudioProcessor.h"

namespace vesk::test
{

std::unique_ptr<juce::AudioProcessor> makeProcessor() { return std::make_unique<DovaAudioProcessor>(); }

void prepare (juce::AudioProcessor& processor, double sampleRate, int numChannels)
{
    processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, 512);
    processor.prepareToPlay (sampleRate, 512);
}

} // namespace vesk::test
