#pragma once

#include "dsp/Float4Math.h"

namespace vesk
{

/** The RMS detector and soft-knee gain computer of a feed-forward compressor, one per lane.
    It says by how much to turn down; applying that is left to the caller.
*/
class Float4Compressor
{
public:
    Float4Compressor() noexcept { setSampleRate (broadcast (44100.0f)); }

    /** In Hz. The attack and release times are kept. */
    void setSampleRate (Float4 rate) noexcept
    {
        sampleRate = rate;
        setAttack (attackTime);
        setRelease (releaseTime);
    }

    void setAttack (Float4 seconds) noexcept
    {
        attackTime = seconds;
        attackCoef = coefficientFor (seconds);
    }

    void setRelease (Float4 seconds) noexcept
    {
        releaseTime = seconds;
        releaseCoef = coefficientFor (seconds);
    }

    /** 1, as at first, for no compression. */
    void setRatio (Float4 ratio) noexcept { slope = 1.0f / ratio - 1.0f; }

    /** In dB, centred on the threshold. 0, as at first, for a hard knee. */
    void setKneeWidth (Float4 width) noexcept
    {
        halfKnee = 0.5f * width;
        twiceKnee = 2.0f * width;
    }

    void reset() noexcept { envelope = zeroFloat4(); }

    /** Takes one sample's amplitude and a threshold in dB, and returns the gain in dB: 0 or below. */
    Float4 process (Float4 detector, Float4 threshold) noexcept { return gainAt (followLevel (detector), threshold); }

private:
    /** Follows a step to 1 - 1/e of its size in the given time. */
    Float4 coefficientFor (Float4 seconds) const noexcept { return 1.0f - exp (-1.0f / (seconds * sampleRate)); }

    Float4 followLevel (Float4 detector) noexcept
    {
        constexpr auto silenceInDecibels = broadcast (-500.0f);

        const auto power = detector * detector;
        auto coefficient = releaseCoef;
        selectIfLess (coefficient, envelope, power, attackCoef);
        envelope = coefficient * power + (1.0f - coefficient) * envelope;

        const auto rms = sqrt (envelope);
        auto level = 20.0f * log10 (rms);
        selectIfLessEqual (level, rms, zeroFloat4(), silenceInDecibels);
        return level;
    }

    Float4 gainAt (Float4 level, Float4 threshold) const noexcept
    {
        const auto overshoot = level - threshold;
        const auto intoKnee = overshoot + halfKnee;

        // A hard knee divides by zero here, but then one of the two selections always replaces the result.
        auto gain = ((intoKnee * intoKnee) * slope) / twiceKnee;
        selectIfLess (gain, level, threshold - halfKnee, zeroFloat4());
        selectIfGreaterEqual (gain, level, threshold + halfKnee, overshoot * slope);
        return gain;
    }

    Float4 sampleRate;
    Float4 attackTime = broadcast (0.01f), releaseTime = broadcast (0.05f);
    Float4 attackCoef, releaseCoef;
    Float4 envelope; // mean square
    Float4 slope;    // dB of gain per dB of level above the knee
    Float4 halfKnee, twiceKnee;
};

} // namespace vesk
