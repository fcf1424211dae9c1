/*
 * Checks the processor's saved state as raw bytes, and what loading it does to the parameters and
 * the sound. Settings reach a processor either by a restore through setStateInformation or by
 * automation through its parameters. Comparing the output of two processors bit for bit then shows
 * how a change ramps. The last test restores on one thread while another processes audio.
 */
#include "processor/DovaAudioProcessor.h"
#include "tests/support/Subject.h"

#include <thread>

namespace vesk::test
{

TEST (State, SavingAppendsFourLittleEndianFloats)
{
    // The two bytes already in the block must survive, as a save appends. After them come 0.1 as
    // cdcccc3d, two zeros, and 0.5 as 0000003f.
    juce::MemoryBlock block ("\x01\x02", 2);
    DovaAudioProcessor().getStateInformation (block);

    EXPECT_EQ (juce::String::toHexString (block.getData(), static_cast<int> (block.getSize()), 0),
               "0102cdcccc3d00000000000000000000003f");
}

TEST (State, AStateOfAnyLengthLoads)
{
    constexpr float old = 0.9f;
    constexpr float stored[] = { 0.2f, 0.3f, 0.4f, 0.7f, 0.8f };

    // A value beyond the end keeps 0.9, except the fourth, which falls back to 0.5, and a value
    // cut short loads as 0. Six bytes hold 0.2 and half of the next float, hence 0.2, 0, 0.9, 0.5.
    // At 20 bytes the fifth float must change nothing.
    const struct
    {
        int fromSize, toSize;
        Settings expected;
    } cases[] = {
        { -1, 0, { old, old, old, 0.5f } },     { 1, 3, { 0, old, old, 0.5f } },
        { 4, 4, { 0.2f, old, old, 0.5f } },     { 5, 7, { 0.2f, 0, old, 0.5f } },
        { 8, 8, { 0.2f, 0.3f, old, 0.5f } },    { 9, 11, { 0.2f, 0.3f, 0, 0.5f } },
        { 12, 12, { 0.2f, 0.3f, 0.4f, 0.5f } }, { 13, 15, { 0.2f, 0.3f, 0.4f, 0 } },
        { 16, 20, { 0.2f, 0.3f, 0.4f, 0.7f } },
    };

    DovaAudioProcessor processor;

    for (const auto& c : cases)
        for (int size = c.fromSize; size <= c.toSize; ++size)
        {
            apply ({ old, old, old, old }, processor);
            processor.setStateInformation (stored, size);
            EXPECT_EQ (valuesOf (processor), c.expected.values()) << size << " bytes";
        }
}

TEST (State, DamagedValuesLoadAsTheDefaultOrTheNearestLimit)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    DovaAudioProcessor processor;

    restore ({ infinity, 7, 2, -infinity }, processor);
    EXPECT_EQ (valuesOf (processor), (Settings { 1, 1, 1, 0 }.values()));

    restore ({ nan, nan, nan, nan }, processor);
    EXPECT_EQ (valuesOf (processor), Settings {}.values());
}

TEST (State, ARestoreSwitchesBypassAtOnceAndTheGainOverTwoSamples)
{
    const auto input = noise (2, 1024);

    const auto nextBlockAfter = [&] (const Settings& before, const Settings& restored)
    {
        const auto processor = settledAt (before);
        process (*processor, input);
        restore (restored, *processor);
        return process (*processor, input);
    };

    EXPECT_TRUE (sameBits (nextBlockAfter ({}, { .bypass = 1 }), nextBlockAfter ({ .bypass = 1 }, { .bypass = 1 })));

    const auto rampedOverTwo = settledAt ({});
    process (*rampedOverTwo, input);
    // The reference takes the same change by automation, with a first block of two samples for the
    // ramp to end in.
    apply ({ .output = 1 }, *rampedOverTwo);
    EXPECT_TRUE (sameBits (nextBlockAfter ({}, { .output = 1 }), process (*rampedOverTwo, input, { 2, 1022 })));
}

TEST (State, AutomationThatFollowsARestoreRampsFromTheRestoredValue)
{
    const auto restored = settledAt ({}), settled = settledAt ({ .tavi = 1 });
    // No block runs between the restore and the automation, so a ramp that still started from the
    // default 0.1 would differ from the settled processor's.
    restore ({ .tavi = 1 }, *restored);

    apply ({ .tavi = 0.3f }, *restored);
    apply ({ .tavi = 0.3f }, *settled);

    const auto input = noise (2, 2048);
    EXPECT_TRUE (sameBits (process (*restored, input), process (*settled, input)));
}

// Mainly for ThreadSanitizer, which fails it on any race.
TEST (State, RestoresAndMeterReadsDuringProcessingDoNotRace)
{
    DovaAudioProcessor processor;
    prepare (processor, 48000);

    const auto input = noise (2, 64);
    std::atomic<int> numBlocks { 0 };

    {
        // Leaving the scope stops and joins this thread, so the last block below has the processor
        // to itself.
        const std::jthread audioThread (
            [&] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); ++numBlocks)
                    EXPECT_LT (process (processor, input).getMagnitude (0, 64), 8.0f);
            });

        // The inner list runs to its end, which leaves the second settings in force.
        while (numBlocks < 1000)
            for (const auto& settings : { Settings { 1, 1, 0, 1 }, Settings { 0, 0, 1, 0 } })
            {
                restore (settings, processor);
                EXPECT_GE (processor.getMeterLevel(), 0.0f);
            }
    }

    // The last restore is in force: at amount 0 the meter reads nothing.
    process (processor, input);
    EXPECT_EQ (processor.getMeterLevel(), 0.0f);
}

} // namespace vesk::test
