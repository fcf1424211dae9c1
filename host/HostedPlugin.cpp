#include "host/HostedPlugin.h"

#include "host/Error.h"

namespace vesk::host
{

juce::File builtModule()
{
    // Under Wine the path lacks a drive, and takes the working folder's.
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (VESK_MODULE_PATH));
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, builtModule().getFullPathName());

    if (found.isEmpty())
        throw Error (builtModule(), "is not a VST3 module");

    juce::String problem;

    if (auto plugin = format.createInstanceFromDescription (*found.getFirst(), 44100.0, blockSize, problem))
        return plugin;

    throw Error (builtModule(), "did not load: " + problem);
}

void activate (juce::AudioProcessor& plugin, double sampleRate, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    plugin.releaseResources();

    if (! plugin.setBusesLayout ({ { channels }, { channels } }))
        throw Error ("the plug-in does not take " + juce::String (numChannels) + " channels");

    // JUCE asks for the latency just before it activates a plug-in, and this one knows it just after. A DAW waits for
    // the plug-in's restart request; without a message loop, activating twice does the same.
    plugin.prepareToPlay (sampleRate, blockSize);
    plugin.releaseResources();
    plugin.prepareToPlay (sampleRate, blockSize);
}

void jumpTo (juce::AudioProcessor& plugin, const ParameterValues& values)
{
    for (const auto& [index, value] : values)
        plugin.getParameters()[index]->setValueNotifyingHost (value);

    // A change is spread over the block that brings it, so an empty block takes it at once.
    juce::AudioBuffer<float> empty (plugin.getTotalNumOutputChannels(), 0);
    juce::MidiBuffer midi;
    plugin.processBlock (empty, midi);
}

} // namespace vesk::host
