#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vesk::test
{

/** Notes the gestures and changes that a host hears of, as in "begin 0, change 0, end 0". A run of changes is one. */
class HostListener final : juce::AudioProcessorParameter::Listener
{
public:
    explicit HostListener (juce::AudioProcessor& processor) : parameters (processor.getParameters())
    {
        for (auto* parameter : parameters)
            parameter->addListener (this);
    }

    ~HostListener() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener (this);
    }

    juce::String heard() const { return events.joinIntoString (", "); }

private:
    void parameterValueChanged (int index, float) override
    {
        if (const auto event = "change " + juce::String (index); events[events.size() - 1] != event)
            events.add (event);
    }

    void parameterGestureChanged (int index, bool isStarting) override
    {
        events.add ((isStarting ? "begin " : "end ") + juce::String (index));
    }

    const juce::Array<juce::AudioProcessorParameter*> parameters;
    juce::StringArray events;
};

} // namespace vesk::test
