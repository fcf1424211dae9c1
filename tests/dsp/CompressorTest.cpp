/*
 * Tests the compressor through the gain it returns, in dB. One helper reads the static curve from
 * a single sample, the other works back from the gain to the power that the envelope holds. With
 * these the tests cover the knee, the attack and release times of two lanes, and the reading after
 * a reset.
 */
#include "dsp/Float4Compressor.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
/** The gain in dB for a steady level against a threshold of -20 dB. */
float staticGain (float level, float ratio, float kneeWidth)
{
    Float4Compressor compressor;
    // So short an attack has settled after one sample, so one call to process is enough.
    compressor.setAttack (broadcast (1e-9f));
    compressor.setRatio (broadcast (ratio));
    compressor.setKneeWidth (broadcast (kneeWidth));
    return compressor.process (broadcast (std::pow (10.0f, level / 20.0f)), broadcast (-20.0f))[0];
}

/** Feeds a constant and returns the envelope's power, which a limiter's gain gives away. */
float powerAfter (Float4Compressor& compressor, float amplitude, int numSamples, int lane)
{
    // At an infinite ratio the gain is the threshold minus the level, so the threshold minus the
    // gain is the level. A gain of -100 dB gives 10 ^ 0 = 1. This holds only while the level stays
    // above the threshold.
    constexpr float threshold = -100.0f;
    compressor.setRatio (broadcast (infinity));
    Float4 gain;

    for (int i = 0; i < numSamples; ++i)
        gain = compressor.process (broadcast (amplitude), broadcast (threshold));

    return std::pow (10.0f, (threshold - gain[lane]) / 10.0f);
}
} // namespace

TEST (Compressor, TheKneeJoinsUnityGainToTheRatiosSlope)
{
    // Ratio 4 has the slope 1 / 4 - 1 = -0.75. Inside the 2 dB knee the gain is -0.75 * (over +
    // 1)^2 / 4, so 0.5 dB over the threshold gives -0.75 * 2.25 / 4 = -0.421875.
    const std::pair<float, float> curve[] = {
        { -30, 0 },     { -21, 0 }, { -20.5f, -0.046875f }, { -20, -0.1875f }, { -19.5f, -0.421875f }, { -19, -0.75f },
        { -10, -7.5f }, { 0, -15 }
    };

    for (const auto& [level, gain] : curve)
    {
        EXPECT_NEAR (staticGain (level, 4, 2), gain, 1e-4f) << level << " dB";
        EXPECT_NEAR (staticGain (level, 4, 0), std::min (0.0f, -0.75f * (level + 20)), 1e-4f) << level << " dB, hard";
        EXPECT_EQ (staticGain (level, 1, 2), 0.0f) << level << " dB at 1:1";
    }
}

TEST (Compressor, AttackAndReleaseKeepTheirTimesPerLaneWhenTheRateChanges)
{
    const auto remainder = std::exp (-1.0f);

    for (int lane : { 0, 1 })
    {
        Float4Compressor compressor;
        compressor.setAttack (makeFloat4 (0.01f, 0.02f, 1, 1));
        compressor.setRelease (makeFloat4 (0.05f, 0.1f, 1, 1));
        compressor.setSampleRate (broadcast (96000.0f));

        // The lanes get 960 and 1920 samples, 10 and 20 ms at 96 kHz, which is one attack time
        // each. The times were set before the rate, so they must be worked out anew for it.
        const auto risen = powerAfter (compressor, 1.0f, 960 * (lane + 1), lane);
        EXPECT_NEAR (risen, 1.0f - remainder, 1e-3f);
        EXPECT_NEAR (powerAfter (compressor, 0.0f, 4800 * (lane + 1), lane), risen * remainder, 1e-3f);
    }
}

TEST (Compressor, SilenceAfterAResetReadsAsMinus500Decibels)
{
    Float4Compressor compressor;
    compressor.setRatio (broadcast (2.0f));
    compressor.process (broadcast (1.0f), zeroFloat4());
    compressor.reset();

    // Silence lies 10 dB above the last threshold, and ratio 2 takes away half of that.
    EXPECT_EQ (lanesOf (compressor.process (zeroFloat4(), makeFloat4 (0, -499, -500, -510))), (Lanes { 0, 0, 0, -5 }));
}

} // namespace vesk::test
