/*
 * Measures the crossover's four bands by packing those of one lane into a single Float4, so that
 * settledGain can read a band as if it were a lane. The other tests compare samples exactly, to
 * show that lanes stay apart and that prepare clears the state.
 */
#include "dsp/Crossover.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
/** The four bands of one lane of x. */
Float4 splitLane (CrossoverBank& bank, Float4 x, int lane = 0)
{
    Float4 band0, band1, band2, band3;
    bank.split (x, band0, band1, band2, band3);
    return makeFloat4 (band0[lane], band1[lane], band2[lane], band3[lane]);
}

CrossoverBank preparedBank (int sampleRate)
{
    CrossoverBank bank;
    bank.prepare (broadcast (static_cast<float> (sampleRate)));
    return bank;
}
} // namespace

TEST (Crossover, BandsSumToTheInputLevelAtEveryFrequency)
{
    for (int rate : { 44100, 96000 })
        for (int hz : { 30, 100, 700, 1600, 3000, 6000, 15000 })
        {
            auto bank = preparedBank (rate);
            // The bands are added sample by sample before measuring, so the sum may be shifted in
            // phase, but its level must stay 1.
            const auto summedBands = [&] (Float4 x) { return broadcast (horizontalSum (splitLane (bank, x))); };
            EXPECT_NEAR (settledGain (summedBands, hz, rate), 1.0, 2e-3) << hz << " Hz at " << rate;
        }
}

TEST (Crossover, NeighbouringBandsMeetAtHalfLevelAndFallAt24DecibelsPerOctave)
{
    // The bands meet at 100, 1600 and 6000 Hz. An octave past a corner the gain is 1 / (1 + 2^4) =
    // 1 / 17. The 0.498 is 0.5 times the 0.995 that the other of the two upper corners lets
    // through.
    const struct
    {
        int hz, band;
        double gain;
    } cases[] = { { 0, 0, 1.0 },     { 0, 1, 0.0 },        { 100, 0, 0.5 },     { 100, 1, 0.5 },
                  { 1600, 1, 0.5 },  { 1600, 2, 0.498 },   { 6000, 2, 0.498 },  { 6000, 3, 0.498 },
                  { 22050, 3, 1.0 }, { 200, 0, 1.0 / 17 }, { 50, 1, 1.0 / 17 }, { 800, 2, 0.058 } };

    for (const auto& c : cases)
    {
        auto bank = preparedBank (44100);
        const auto bands = [&] (Float4 x) { return splitLane (bank, x); };
        EXPECT_NEAR (settledGain (bands, c.hz, 44100, c.band), c.gain, 2e-3) << "band " << c.band << ", " << c.hz;
    }
}

TEST (Crossover, ASilentLaneStaysSilent)
{
    auto bank = preparedBank (44100);

    // Lane 1 gets zeros beside a NaN, which would spread to its bands through any sum across
    // lanes.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (lanesOf (splitLane (bank, makeFloat4 (1, 0, -1, notANumber), 1)), Lanes {});
}

TEST (Crossover, PreparingAgainForgetsThePast)
{
    auto used = preparedBank (44100), fresh = preparedBank (48000);

    for (int i = 0; i < 100; ++i)
        splitLane (used, broadcast (1.0f));

    // The new rate must replace the coefficients and clear the state, or the outputs would differ
    // from those of the fresh bank.
    used.prepare (broadcast (48000.0f));

    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (lanesOf (splitLane (used, broadcast (0.5f))), lanesOf (splitLane (fresh, broadcast (0.5f))));
}

} // namespace vesk::test
