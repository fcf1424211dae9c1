#include "processor/DovaAudioProcessor.h"

#include "editor/DovaAudioProcessorEditor.h"

namespace vesk
{
namespace
{
/** JUCE limits a parameter to its range, but lets a NaN through, and one of those would stay in the ramps for good. */
float defaultIfNaN (float value, int index) noexcept
{
    return std::isnan (value) ? ParameterTable[index].normalisedDefault() : value;
}

std::unique_ptr<juce::AudioParameterFloat> makeHostParameter (const ParameterInfo& info)
{
    constexpr int versionHint = 1;

    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { juce::String (info.index) + info.name, versionHint }, info.name,
        juce::NormalisableRange<float> { 0.0f, 1.0f }, info.normalisedDefault());
}
} // namespace

DovaAudioProcessor::DovaAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    for (const auto& info : ParameterTable)
        addParameter (makeHostParameter (info).release());

    const auto defaults = currentRampTargets();
    amountSmoother.reset (defaults.amount);
    bypassSmoother.reset (defaults.crossfade);
    outputSmoother.reset (defaults.outputGain);
}

float DovaAudioProcessor::parameterValue (int index) const noexcept
{
    return defaultIfNaN (getParameters()[index]->getValue(), index);
}

bool DovaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();
    const auto isMonoOrStereo = output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();

    return isMonoOrStereo && layout.getMainInputChannelSet() == output;
}

void DovaAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    constexpr bool append = true;
    juce::MemoryOutputStream stream (destination, append);

    for (int index = 0; index < Parameter::count; ++index)
        stream.writeFloat (parameterValue (index));
}

void DovaAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    constexpr bool keepCopy = false;
    juce::MemoryInputStream stream (data, static_cast<size_t> (std::max (0, sizeInBytes)), keepCopy);

    const auto restore = [this] (int index, float value) { getParameters()[index]->setValueNotifyingHost (value); };

    for (int index = 0; index < Parameter::count; ++index)
    {
        // Saved projects rely on how a short state loads: at unity gain, with the other missing values left as they
        // are, and with a value that is cut short read as 0.
        if (stream.isExhausted())
        {
            restore (Parameter::output, ParameterTable[Parameter::output].normalisedDefault());
            break;
        }

        restore (index, defaultIfNaN (stream.readFloat(), index));
    }

    restoredTargets.post (currentRampTargets());

    // Some hosts restore on a thread of their own, which must not touch the editor. Its next tick shows the values.
    if (juce::MessageManager::existsAndIsCurrentThread())
        if (auto* editor = dynamic_cast<DovaAudioProcessorEditor*> (getActiveEditor()))
            editor->timerCallback();
}

const juce::String DovaAudioProcessor::getName() const { return JucePlugin_Name; }

juce::AudioProcessorEditor* DovaAudioProcessor::createEditor() { return new DovaAudioProcessorEditor (*this); }

} // namespace vesk

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new vesk::DovaAudioProcessor(); }
