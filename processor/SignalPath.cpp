#include "processor/DovaAudioProcessor.h"
#include "processor/Tuning.h"

#include <cmath>

namespace vesk
{
namespace
{
// The lanes of a frame, and the indices of what is held per channel. Mono uses the left.
constexpr int left = 0, right = 1;

/** A frame has one lane per channel, and 0 in the rest. */
Float4 readFrame (const float* const* channels, int numChannels, int index) noexcept
{
    const auto sample = [&] (int channel) { return channel < numChannels ? channels[channel][index] : 0.0f; };
    return makeFloat4 (sample (left), sample (right), 0.0f, 0.0f);
}

void writeFrame (float* const* channels, int numChannels, int index, Float4 frame) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
        channels[channel][index] = frame[channel];
}

/** One NaN, infinite or huge sample would stay in the filters and the envelope, and silence the track for good. */
Float4 withoutWildSamples (Float4 frame) noexcept
{
    constexpr auto largestSample = broadcast (1e9f);

    auto result = zeroFloat4();
    selectIfLessEqual (result, abs (frame), largestSample, frame);
    return result;
}

/** sign (x) * |x| ^ exponent. The calls of powf are the effect's largest cost, so a linear band makes none. */
Float4 shape (Float4 x, Float4 exponent) noexcept
{
    const auto linearBands = _mm_movemask_ps (_mm_cmpeq_ps (exponent, broadcast (1.0f)));
    const auto magnitude = abs (x);

    const auto raise = [&] (int band)
    { return (linearBands & (1 << band)) != 0 ? x[band] : std::pow (magnitude[band], exponent[band]); };

    // The sign of audio is as good as random, so a branch on it would often be mispredicted.
    const auto sign = _mm_and_ps (_mm_cmplt_ps (x, zeroFloat4()), broadcast (-0.0f));
    return _mm_or_ps (makeFloat4 (raise (0), raise (1), raise (2), raise (3)), sign);
}

void widen (Float4 (&bands)[2], float depth) noexcept
{
    // Not quite sqrt (1/2), so there and back loses 0.003 dB. That is part of the sound: keep it.
    constexpr float matrixGain = 0.707f;

    const auto sideGain = 1.0f + tuning::widthAmounts * depth;
    const auto mid = matrixGain * (bands[left] + bands[right]);
    const auto side = matrixGain * (bands[left] - bands[right]) * sideGain;

    bands[left] = matrixGain * (mid + side);
    bands[right] = matrixGain * (mid - side);
}

Float4 sumBands (const Float4 (&bands)[2]) noexcept
{
    return makeFloat4 (horizontalSum (bands[left]), horizontalSum (bands[right]), 0.0f, 0.0f);
}

void restart (Float4DelayLine& line, Float4 lengths) noexcept
{
    line.setLength (lengths);
    line.clear();
}
} // namespace

void DovaAudioProcessor::prepareToPlay (double hostRate, int)
{
    meterLevel.store (0.0f, std::memory_order_relaxed);

    const auto workingRate = hostRate > minSampleRate ? std::min (hostRate, maxSampleRate) : minSampleRate;
    sampleRate = static_cast<float> (workingRate);

    const auto rate = broadcast (sampleRate);
    const auto totalDelay = workingRate * static_cast<double> (tuning::totalDelayTime);

    crossover.prepare (rate);

    for (int channel = 0; channel < maxChannels; ++channel)
    {
        bandLowPass[channel].setCoefficients (makeLowPass (rate, tuning::lowPassCorners, broadcast (tuning::lowPassQ)));
        bandLowPass[channel].reset();

        restart (lookaheadDelay[channel], rate * tuning::lookaheadTimes + 1.0f);
        restart (realignDelay[channel], rate * tuning::realignTimes + 1.0f);
        restart (dryDelay[channel], broadcast (static_cast<float> (totalDelay + 1.0)));
    }

    restart (bypassDelay, broadcast (static_cast<float> (totalDelay)));

    compressor.setSampleRate (rate);
    compressor.reset();
    compressor.setKneeWidth (broadcast (tuning::kneeWidth));

    peakCut.reset();
    peakCutDepth.reset();

    // 0.02f lies just below 0.02, so 44.1 kHz reports 881 samples. Hosts compensate by that figure: keep it.
    setLatencySamples (static_cast<int> (totalDelay));
}

void DovaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    wasProcessing = true;

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = std::min ({ getTotalNumOutputChannels(), buffer.getNumChannels(), maxChannels });
    const auto type = tuning::rowFor (parameterValue (Parameter::type));

    // The accepted layouts have no output without an input, but such a one would hold whatever the host left there.
    for (int channel = getTotalNumInputChannels(); channel < numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);

    applyRestoredState();
    updateParameters (numSamples);
    tuneCompressor (type);

    auto* const* channels = buffer.getArrayOfWritePointers();
    auto meterMax = zeroFloat4();

    for (int i = 0; i < numSamples; ++i)
    {
        const auto amount = amountSmoother.next();
        const auto crossfade = bypassSmoother.next();
        const auto outputGain = outputSmoother.next();
        const auto depth = tuning::depthFor (amount);

        const auto input = withoutWildSamples (readFrame (channels, numChannels, i));
        const auto bands = processBandChain (input, amount, type, numChannels);
        const auto wet = processPeakCut (sumBands (bands.wet) * outputGain, depth);
        const auto dry = sumBands (bands.dry);
        writeFrame (channels, numChannels, i, (1.0f - crossfade) * wet + crossfade * dry);

        const auto difference = abs (wet - dry) * depth;
        selectIfGreater (meterMax, difference, meterMax, difference);
    }

    meterLevel.store (std::max (meterMax[left], meterMax[right]), std::memory_order_relaxed);
}

void DovaAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // The line still holds the end of the last bypass, which must not be heard now.
    if (std::exchange (wasProcessing, false))
        bypassDelay.clear();

    const auto numChannels = std::min (buffer.getNumChannels(), maxChannels);
    auto* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        writeFrame (channels, numChannels, i, bypassDelay.process (readFrame (channels, numChannels, i)));
}

RampTargets DovaAudioProcessor::currentRampTargets() const noexcept
{
    return { .amount = parameterValue (Parameter::tavi),
             .crossfade = parameterValue (Parameter::bypass) >= 0.5f ? 1.0f : 0.0f,
             .outputGain = outputGainFor (parameterValue (Parameter::output)) };
}

void DovaAudioProcessor::setRampTargets (const RampTargets& targets, int numSamples) noexcept
{
    outputSmoother.setTarget (targets.outputGain, numSamples);
    amountSmoother.setTarget (targets.amount, numSamples);
    bypassSmoother.setTarget (targets.crossfade, numSamples);
}

void DovaAudioProcessor::updateParameters (int numSamples) noexcept
{
    setRampTargets (currentRampTargets(), numSamples);
}

void DovaAudioProcessor::snapSmoothers() noexcept
{
    amountSmoother.snapToTarget();
    bypassSmoother.snapToTarget();
}

/** A loaded project doesn't fade in: the amount and the crossfade jump, and the output gain takes two samples. */
void DovaAudioProcessor::applyRestoredState() noexcept
{
    if (const auto targets = restoredTargets.take())
    {
        setRampTargets (*targets, 2);
        snapSmoothers();
    }
}

void DovaAudioProcessor::tuneCompressor (int type) noexcept
{
    compressor.setAttack (tuning::attackTimes[type]);
    compressor.setRelease (tuning::releaseTimes[type]);
    compressor.setRatio (tuning::baseRatio * tuning::ratioFactors[type]);
}

DovaAudioProcessor::Bands DovaAudioProcessor::processBandChain (Float4 x, float amount, int type,
                                                                int numChannels) noexcept
{
    const auto isStereo = numChannels == 2;
    const auto depth = tuning::depthFor (amount);
    const auto preExponent = 1.0f - amount * tuning::preShapeAmounts[type];
    const auto postExponent = 1.0f - amount * tuning::postShapeAmounts[type];
    const auto threshold = depth * (tuning::baseThreshold * tuning::thresholdFactors[type]);
    const auto makeup = -threshold * tuning::makeupFactors[type];

    // The crossover gives four bands with the channels in their lanes. Transposed, they are the bands of each channel.
    Float4 split[4];
    crossover.split (x, split[0], split[1], split[2], split[3]);
    _MM_TRANSPOSE4_PS (split[0].lanes, split[1].lanes, split[2].lanes, split[3].lanes);

    Bands result;
    Float4 shaped[maxChannels], delayed[maxChannels];

    const auto forEachChannel = [isStereo] (auto step)
    {
        step (left);

        if (isStereo)
            step (right);
    };

    const auto delayAndShapeAgain = [&] (int c)
    { delayed[c] = shape (lookaheadDelay[c].process (shaped[c]), postExponent); };

    forEachChannel ([&] (int c) { result.dry[c] = dryDelay[c].process (split[c]); });
    forEachChannel ([&] (int c) { shaped[c] = shape (split[c], preExponent); });

    // The detector hears the band before the look-ahead delay, so the gain is already down when the peak arrives.
    const auto detector = isStereo ? shaped[left] + shaped[right] : shaped[left] * tuning::monoDetectorGain;

    // The way from the detector to the gain is one long chain of dependent operations. The second shaper waits for
    // none of them, so taking turns with it keeps the CPU busy, and saves a tenth of the frame's time.
    delayAndShapeAgain (left);
    const auto reduction = compressor.process (detector, threshold);

    if (isStereo)
        delayAndShapeAgain (right);

    const auto gain = dbToGain (reduction + makeup);

    forEachChannel ([&] (int c) { result.wet[c] = bandLowPass[c].process (delayed[c] * gain); });
    forEachChannel ([&] (int c) { result.wet[c] = realignDelay[c].process (result.wet[c]); });

    if (isStereo)
        widen (result.wet, depth);

    return result;
}

Float4 DovaAudioProcessor::processPeakCut (Float4 x, float depth) noexcept
{
    if (peakCutDepth != depth)
    {
        peakCutDepth = depth;
        peakCut.setCoefficients (makePeakFilter (broadcast (sampleRate), broadcast (tuning::peakCutCentre),
                                                 broadcast (tuning::peakCutQ),
                                                 broadcast (1.0f - tuning::peakCutAmount * depth)));
    }

    return peakCut.process (x);
}

} // namespace vesk
