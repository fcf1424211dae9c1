#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>

namespace vesk::host
{

inline constexpr int blockSize = 512;

/** Normalised values by parameter index. A parameter that is not listed keeps its value. */
using ParameterValues = std::map<int, float>;

/** The module of this build tree. */
juce::File builtModule();

/** Loads the built module through VST3 and makes an instance, or throws an Error. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin();

/** Sets the layout and activates the plug-in for blocks up to blockSize, or throws an Error. */
void activate (juce::AudioProcessor& plugin, double sampleRate, int numChannels);

/** Puts values in force from the next sample on, without a ramp. The plug-in must be active. */
void jumpTo (juce::AudioProcessor& plugin, const ParameterValues& values);

} // namespace vesk::host
