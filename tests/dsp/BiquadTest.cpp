/*
 * Feeds cosines to a fresh filter and compares the settled gain of one lane with known values, for
 * a low-pass and a peak filter. The last test goes sample by sample with simple coefficients
 * instead, to tell apart what setCoefficients and reset each keep.
 */
#include "dsp/Float4Biquad.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
constexpr auto rate = broadcast (44100.0f);

double gainOf (const BiquadCoefficients& coefficients, int hz, int lane)
{
    Float4Biquad biquad;
    biquad.setCoefficients (coefficients);
    return settledGain ([&] (Float4 x) { return biquad.process (x); }, hz, 44100, lane);
}
} // namespace

TEST (Biquad, EachLaneOfALowPassHasGainQAtItsOwnCorner)
{
    const auto corners = makeFloat4 (200, 3200, 12000, 20000);
    const auto lowPass = makeLowPass (rate, corners, broadcast (0.707f));

    for (int lane = 0; lane < 4; ++lane)
    {
        EXPECT_NEAR (gainOf (lowPass, 0, lane), 1.0, 1e-3) << lane;
        EXPECT_NEAR (gainOf (lowPass, static_cast<int> (corners[lane]), lane), 0.707, 1e-3) << lane;
        EXPECT_NEAR (gainOf (lowPass, 22050, lane), 0.0, 1e-3) << lane;
    }

    // One octave above its 200 Hz corner the low-pass leaves 1 / sqrt (17) = 0.242.
    EXPECT_NEAR (gainOf (lowPass, 400, 0), 0.242, 1e-3);
}

TEST (Biquad, APeakFilterCutsAroundItsCentreAndIsFlatAtUnityGain)
{
    const auto peak = makePeakFilter (rate, broadcast (120.0f), broadcast (1.3f), makeFloat4 (0.68f, 1, 1, 1));

    for (const auto& [hz, gain] : { std::pair { 60, 0.922 }, { 120, 0.68 }, { 240, 0.922 }, { 5000, 1.0 } })
    {
        EXPECT_NEAR (gainOf (peak, hz, 0), gain, 1e-3) << hz << " Hz";
        EXPECT_NEAR (gainOf (peak, hz, 1), 1.0, 1e-3) << hz << " Hz";
    }
}

TEST (Biquad, NewCoefficientsKeepTheStateAndAResetKeepsTheCoefficients)
{
    const auto one = broadcast (1.0f), zero = zeroFloat4();
    // The expected outputs are the first two values over the fourth: a one gives 1 / 2 = 0.5, and
    // the zero after it 2 / 2 = 1.
    const BiquadCoefficients taps { one, 2.0f * one, 3.0f * one, 2.0f * one, zero, zero };

    Float4Biquad biquad;
    EXPECT_EQ (biquad.process (one)[0], 0.0f);

    biquad.setCoefficients (taps);
    EXPECT_EQ (biquad.process (one)[0], 0.5f);

    biquad.setCoefficients (taps);
    EXPECT_EQ (biquad.process (zero)[0], 1.0f);

    // Had the state survived, the third value would add 3 / 2 and the output would be 2; had the
    // coefficients gone, it would be 0.
    biquad.reset();
    EXPECT_EQ (biquad.process (one)[0], 0.5f);
}

} // namespace vesk::test
