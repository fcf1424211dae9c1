/*
 * Tests the processor's class directly: parameter IDs, the arithmetic of a parameter's row, memory
 * use, the meter and the floating-point mode. Where sound is compared, the expected values come
 * from another instance fed the same noise, so the comparison can be exact.
 */
#include "processor/DovaAudioProcessor.h"
#include "tests/support/Allocations.h"
#include "tests/support/Subject.h"

namespace vesk::test
{

TEST (Processor, ParametersHaveTheIdsThatSavedAutomationNames)
{
    const DovaAudioProcessor processor;
    juce::StringArray ids;

    for (auto* parameter : processor.getParameters())
    {
        ids.add (dynamic_cast<juce::AudioParameterFloat&> (*parameter).paramID);
        EXPECT_EQ (parameter->getVersionHint(), 1);
    }

    EXPECT_EQ (ids.joinIntoString (" "), "0Tavi 1Type 2Bypass 3Output");
}

TEST (Processor, AnIntegerRowIsNormalisedLikeAnyOther)
{
    constexpr ParameterInfo steps { 0, 1, 2, 6, 3, "Steps", "", "Steps" };

    // The range here is 2 to 6 with a default of 3: (3 - 2) / (6 - 2) = 0.25.
    EXPECT_EQ (steps.normalisedDefault(), 0.25f);
    // (10 - 2) / 4 = 2, so a value outside the range is not clamped.
    EXPECT_EQ (steps.normalise (10.0f), 2.0f);
}

TEST (Processor, AnInstanceHoldsItsSevenDelayBuffersAndLittleElse)
{
    // Seven buffers of 256 KiB take 1,835,008 bytes, which leaves under 165,000 for everything
    // else.
    EXPECT_LT (allocationsDuring ([] { settledAt ({}); }).bytes, 2000000u);
}

TEST (Processor, AutomationThatIsNotANumberCountsAsTheDefault)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto input = noise (2, 2000);

    EXPECT_TRUE (sameBits (process (*settledAt ({ nan, nan, nan, nan }), input), process (*settledAt ({}), input)));
}

TEST (Processor, TheMeterHoldsTheLastBlocksLargestDepartureFromDry)
{
    const auto input = noise (2, 2048);
    // Dry comes from the processor's own bypass, so it carries the plugin's delay, as the raw
    // input would not.
    const auto dry = process (*settledAt ({ .bypass = 1 }), input);

    DovaAudioProcessor processor;
    restore ({ .tavi = 0.5f }, processor);
    prepare (processor, 44100);
    const auto wet = process (processor, input);

    // Frames 1536 to 2047 are the last of four blocks of 512.
    const auto difference =
        makeAudio (2, 512,
                   [&] (int channel, int frame)
                   { return wet.getSample (channel, 1536 + frame) - dry.getSample (channel, 1536 + frame); });
    const auto expected = difference.getMagnitude (0, 512) * 0.4f;
    EXPECT_EQ (processor.getMeterLevel(), expected);

    processBypassed (processor, input);
    EXPECT_EQ (processor.getMeterLevel(), expected);

    process (processor, input, { 2048, 0 });
    EXPECT_EQ (processor.getMeterLevel(), 0.0f) << "after an empty block";

    // Raises the meter again; it stands at 0, and preparation would have nothing to clear.
    process (processor, input);
    prepare (processor, 44100);
    EXPECT_EQ (processor.getMeterLevel(), 0.0f) << "after preparation";
}

TEST (Processor, TheMeterHearsEitherSideAloneAndAMonoTrack)
{
    const auto meterAfter = [] (int numChannels, int playing)
    {
        DovaAudioProcessor processor;
        prepare (processor, 44100, numChannels);

        const auto sound = noise (1, 2048);
        process (processor, makeAudio (numChannels, 2048,
                                       [&] (int channel, int frame)
                                       { return channel == playing ? sound.getSample (0, frame) : 0.0f; }));
        return processor.getMeterLevel();
    };

    EXPECT_GT (meterAfter (1, 0), 0.0f);
    EXPECT_FLOAT_EQ (meterAfter (2, 0), meterAfter (2, 1));
}

TEST (Processor, SubnormalsCountAsZeroAndTheHostsFloatingPointModeComesBack)
{
    const auto processor = settledAt ({});
    // Arithmetic sets the exception flags in this register, so they are masked out and the modes
    // remain.
    const auto controlBits = [] { return _mm_getcsr() & ~static_cast<unsigned> (_MM_EXCEPT_MASK); };
    const auto before = controlBits();

    // 1e-39 is below the smallest normal float, about 1.18e-38.
    const auto output = process (*processor, makeAudio (2, 2000, [] (int, int) { return 1e-39f; }));

    EXPECT_EQ (controlBits(), before);
    EXPECT_EQ (output.getMagnitude (0, 2000), 0.0f);
}

} // namespace vesk::test
