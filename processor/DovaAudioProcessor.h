#pragma once

#include "dsp/Crossover.h"
#include "dsp/Float4Biquad.h"
#include "dsp/Float4Compressor.h"
#include "dsp/Float4DelayLine.h"
#include "dsp/LinearSmoother.h"
#include "processor/ParameterTable.h"
#include "processor/RampTargets.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vesk
{

/** The four-band enhancer, in mono or stereo.

    DovaAudioProcessor.cpp has what the host asks of it: buses, parameters, state and editor. SignalPath.cpp has the
    sound. Once constructed, nothing on the audio thread allocates, locks or throws.
*/
class DovaAudioProcessor final : public juce::AudioProcessor
{
public:
    DovaAudioProcessor();

    /** The normalised value of a Parameter, from any thread. Always within 0..1. */
    float parameterValue (int index) const noexcept;

    /** How far the last processed block strayed from the dry signal, weighted by the amount. From any thread. */
    float getMeterLevel() const noexcept { return meterLevel.load (std::memory_order_relaxed); }

    void prepareToPlay (double hostRate, int maximumBlockSize) override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    const juce::String getName() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // No tail, no MIDI, one nameless program and nothing to release.
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void releaseResources() override {}

private:
    static constexpr int maxChannels = 2;

    // The top band's low-pass needs the lower limit, and 20 ms fill the delay lines at the upper one.
    static constexpr double minSampleRate = 44100.0, maxSampleRate = 819100.0;

    /** One frame after the band chain: for each channel, its four bands with and without the effect. */
    struct Bands
    {
        Float4 wet[maxChannels], dry[maxChannels];
    };

    RampTargets currentRampTargets() const noexcept;
    void setRampTargets (const RampTargets&, int numSamples) noexcept;
    void updateParameters (int numSamples) noexcept;
    void snapSmoothers() noexcept;
    void applyRestoredState() noexcept;

    void tuneCompressor (int type) noexcept;
    Bands processBandChain (Float4 x, float amount, int type, int numChannels) noexcept;
    Float4 processPeakCut (Float4 x, float depth) noexcept;

    std::atomic<float> meterLevel { 0.0f };
    float sampleRate = minSampleRate;

    Float4Biquad bandLowPass[maxChannels];
    Float4Biquad peakCut;
    std::optional<float> peakCutDepth; // what peakCut is designed for, at the present rate
    Float4DelayLine lookaheadDelay[maxChannels], realignDelay[maxChannels], dryDelay[maxChannels];
    Float4DelayLine bypassDelay;
    bool wasProcessing = true;
    Float4Compressor compressor;
    CrossoverBank crossover;

    // Only the audio thread touches the ramps. A restore reaches them through the mailbox.
    LinearSmoother amountSmoother, bypassSmoother, outputSmoother;
    RampMailbox restoredTargets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DovaAudioProcessor)
};

} // namespace vesk
