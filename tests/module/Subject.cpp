/*
 * Supplies the shared tests with the built module, loaded and activated through the host's own
 * functions.
 */
#include "tests/support/Subject.h"

#include "host/HostedPlugin.h"

namespace vesk::test
{

std::unique_ptr<juce::AudioProcessor> makeProcessor() { return host::loadPlugin(); }

void prepare (juce::AudioProcessor& processor, double sampleRate, int numChannels)
{
    host::activate (processor, sampleRate, numChannels);
}

} // namespace vesk::test
