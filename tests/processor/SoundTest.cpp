// What a host hears. These run twice: on the processor's class, and on the built module through VST3.

#include "tests/support/Allocations.h"
#include "tests/support/Subject.h"

namespace vesk::test
{
namespace
{
constexpr Settings strong { .tavi = 0.9f, .type = 1.0f, .output = 0.6f };
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

// Gives the number of frames if the first channel is silent throughout, so silence cannot pass for
// an early sound. Negative zero counts as silence.
int firstSound (const Audio& audio)
{
    const auto* samples = audio.getReadPointer (0);
    return static_cast<int> (std::find_if (samples, samples + audio.getNumSamples(), [] (float x) { return x != 0.0f; })
                             - samples);
}
} // namespace

TEST (Sound, MatchesTheReferenceValuesToTheLastBit)
{
    const struct
    {
        double rate;
        int numChannels;
        Settings settings;
        // Nine significant digits are enough to name one exact float, which EXPECT_EQ then
        // demands.
        float early, middle, last;
    } cases[] = {
        { 48000, 2, { 0.7f, 0, 0, 0.5f }, -0.0147224162f, -0.201475963f, -0.253962934f },
        { 48000, 2, { 1, 1, 0, 0.75f }, 0.149700969f, -0.233507425f, -0.505743265f },
        { 44100, 1, { 0.4f, 1, 0, 0.5f }, -0.0498464219f, -0.0978045687f, -0.0582510829f },
        { 44100, 2, { 0.7f, 0, 1, 0.5f }, 0.0595508292f, 0.485482305f, -0.0729491934f },
    };

    for (const auto& c : cases)
    {
        const auto processor = makeProcessor();
        prepare (*processor, c.rate, c.numChannels);
        apply (c.settings, *processor);
        const auto output = process (*processor, noise (c.numChannels, 40 * 512));

        // By frame 1200 the delay of about 960 frames at 48000 Hz has passed; 20479 is the last of
        // 40 * 512 frames.
        EXPECT_EQ (output.getSample (0, 1200), c.early);
        EXPECT_EQ (output.getSample (c.numChannels - 1, 5000), c.middle);
        EXPECT_EQ (output.getSample (0, 20479), c.last);
    }
}

TEST (Sound, SteadySettingsGiveTheSameOutputHoweverTheSignalIsCut)
{
    for (int numChannels : { 1, 2 })
    {
        const auto input = noise (numChannels, 4000);
        // Each run gets a fresh instance, as sound left in the delay buffers would change the
        // next. The settings hold still because a change such as bypass fades over a block, and so
        // depends on its length.
        const auto expected = process (*settledAt (strong, 48000, numChannels), input);

        EXPECT_TRUE (sameBits (process (*settledAt (strong, 48000, numChannels), input, { 1 }), expected));
        EXPECT_TRUE (sameBits (process (*settledAt (strong, 48000, numChannels), input, { 7, 0, 511, 64 }), expected));
    }
}

TEST (Sound, EveryPathIsDelayedByAbout20MillisecondsOfTheWorkingRate)
{
    const struct
    {
        double rate;
        // The host's bypass takes 20 ms of the working rate: 0.02 * 48000 = 960. The reported
        // latency is one frame less, the plugin's own bypass one more and the wet path two more.
        // The first and last rows work at 44100 and 819100 Hz: 0.02 * 819100 = 16382.
        int latency, hostBypass, dry, wet;
    } cases[] = { { 22050, 881, 882, 883, 884 },
                  { 44100, 881, 882, 883, 884 },
                  { 48000, 959, 960, 961, 962 },
                  { 96000, 1919, 1920, 1921, 1922 },
                  { 1234567.8, 16381, 16382, 16383, 16384 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rate);
        const auto input = noise (2, c.wet + 100);
        const auto processor = settledAt ({}, c.rate);

        EXPECT_EQ (processor->getLatencySamples(), c.latency);
        EXPECT_EQ (firstSound (process (*processor, input)), c.wet);
        // The instance has just played, but the host's bypass still has to start from silence.
        EXPECT_EQ (firstSound (processBypassed (*processor, input)), c.hostBypass);
        EXPECT_EQ (firstSound (process (*settledAt ({ .bypass = 1 }, c.rate), input)), c.dry);
    }
}

TEST (Sound, RatesBeyondTheLimitsAreTreatedAsTheLimits)
{
    // 20000 frames outlast the longest delay of 16384, so there is sound to compare at the upper
    // limit too.
    const auto input = noise (2, 20000);

    for (const auto& [rate, limit] : { std::pair { 8000.0, 44100.0 }, { 1234567.8, 819100.0 } })
    {
        const auto output = process (*settledAt (strong, rate), input);
        EXPECT_TRUE (sameBits (output, process (*settledAt (strong, limit), input)));
        EXPECT_LT (output.getRMSLevel (0, 0, output.getNumSamples()), 1.0f);
    }
}

TEST (Sound, PreparingAgainStartsFromSilenceAtTheNewRate)
{
    const auto input = noise (2, 4000);
    const auto processor = settledAt (strong, 44100);
    process (*processor, input);
    prepare (*processor, 96000);

    EXPECT_TRUE (sameBits (process (*processor, input), process (*settledAt (strong, 96000), input)));
}

TEST (Sound, TypeChangesRowAtOneHalf)
{
    const auto outputFor = [] (float type)
    { return process (*settledAt ({ .tavi = 1, .type = type }), noise (2, 2000)); };

    EXPECT_TRUE (sameBits (outputFor (0.495f), outputFor (0)));
    EXPECT_TRUE (sameBits (outputFor (0.5f), outputFor (1)));
    // Without this difference the two checks above would pass even if the control did nothing.
    EXPECT_FALSE (sameBits (outputFor (0), outputFor (1)));
}

TEST (Sound, BypassFadesOverOneBlockToADrySignalThatNoOtherControlTouches)
{
    const auto input = noise (2, 4 * 512);
    const auto wet = process (*settledAt (strong), input);
    // Tavi, Type and Output differ from the wet settings here, so their influence on the dry
    // signal would show.
    const auto dry = process (*settledAt ({ .tavi = 0, .bypass = 1, .output = 0 }), input);

    const auto processor = settledAt (strong);
    process (*processor, slice (input, 0, 1024));
    // One half already counts as on.
    processor->getParameters()[Parameter::bypass]->setValueNotifyingHost (0.5f);

    const auto crossfade = [&] (int channel, int frame)
    {
        // Frame 0 is 1/512 of the way, frame 511 reaches 1, and the second block stays dry.
        const auto position = std::min (1.0f, static_cast<float> (frame + 1) / 512.0f);
        // The bits have to match, so an equal formula that rounds differently, such as wet +
        // position * (dry - wet), could fail.
        return (1.0f - position) * wet.getSample (channel, 1024 + frame)
               + position * dry.getSample (channel, 1024 + frame);
    };

    EXPECT_TRUE (sameBits (process (*processor, slice (input, 1024, 1024)), makeAudio (2, 1024, crossfade)));
}

TEST (Sound, HostBypassPassesEveryBitAfterSilenceAndTheEffectResumesWhereItStood)
{
    for (int numChannels : { 1, 2 })
    {
        const auto input = noise (numChannels, 2000);
        auto awkward = input;
        // Arithmetic, flushing or clamping could alter these values. They need a comparison of
        // bits, because == fails on NaN and misses the sign of zero.
        std::ranges::copy (std::array { notANumber, infinity, 1e-42f, -0.0f, 1e30f }, awkward.getWritePointer (0));

        const auto interrupted = settledAt (strong, 44100, numChannels);
        const auto uninterrupted = settledAt (strong, 44100, numChannels);

        // The second round shows that the effect goes on where the first left it, and that the
        // host's bypass starts from silence again.
        for (int round = 0; round < 2; ++round)
        {
            EXPECT_TRUE (sameBits (process (*interrupted, input), process (*uninterrupted, input)));
            EXPECT_TRUE (sameBits (processBypassed (*interrupted, awkward), delayed (awkward, 882)));
        }
    }
}

TEST (Sound, AWildSampleCountsAsZero)
{
    const auto outputWith = [] (float sample)
    {
        auto input = noise (2, 3000);
        input.setSample (1, 100, sample);
        return process (*settledAt (strong), input);
    };

    const auto expected = outputWith (0.0f);

    // A magnitude just above 1e9 counts as zero, while 1e9 itself, tried below, goes through.
    for (const auto wild : { notANumber, infinity, -infinity, 3e38f, -1.0001e9f })
        EXPECT_TRUE (sameBits (outputWith (wild), expected)) << wild;

    const auto loudest = outputWith (1e9f);
    EXPECT_FALSE (sameBits (loudest, expected));
    EXPECT_TRUE (std::isfinite (loudest.getRMSLevel (1, 0, 3000)));
}

TEST (Sound, ATrackMutedInAnEmptyBlockDoesNotBurstOutWhenNudged)
{
    const auto input = noise (2, 2048);
    const auto processor = settledAt ({ .output = 1 });
    const auto loud = process (*processor, input).getMagnitude (0, 2048);

    apply ({ .output = 0 }, *processor);
    // The mute arrives with an empty block, which has no frames to fade over.
    process (*processor, input, { 0, 512 });
    apply ({ .output = 0.01f }, *processor);

    // At an output of 0.01 the sound has to stay below 2% of the loud level, so a fade still
    // coming down from 1 would show here.
    EXPECT_LT (process (*processor, input).getMagnitude (0, 2048), 0.02f * loud);
}

TEST (Sound, AStateCarriesTheSettingsIntoAnotherInstanceWithoutAFade)
{
    const auto input = noise (2, 3000);
    const auto first = settledAt (strong);
    juce::MemoryBlock state;
    first->getStateInformation (state);

    const auto second = makeProcessor();
    // Loading comes before preparation, so the second instance has to sound like the settled one
    // from its first frame.
    second->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    prepare (*second, 44100);

    EXPECT_EQ (valuesOf (*second), strong.values());
    EXPECT_TRUE (sameBits (process (*second, input), process (*first, input)));
}

TEST (Sound, OnlyMatchingMonoOrStereoLayoutsAreAccepted)
{
    using Set = juce::AudioChannelSet;
    const auto processor = makeProcessor();

    EXPECT_EQ (processor->getBusesLayout(),
               (juce::AudioProcessor::BusesLayout { { Set::stereo() }, { Set::stereo() } }));
    EXPECT_EQ (processor->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor->getBus (false, 0)->getName(), "Output");

    // Of the 16 pairs just mono to mono and stereo to stereo may pass: mono to stereo fails as
    // unequal, 5.1 to 5.1 as too wide.
    for (const auto& in : { Set::mono(), Set::stereo(), Set::createLCR(), Set::create5point1() })
        for (const auto& out : { Set::mono(), Set::stereo(), Set::createLCR(), Set::create5point1() })
            EXPECT_EQ (processor->checkBusesLayoutSupported ({ { in }, { out } }), in == out && in.size() <= 2)
                << in.size() << " to " << out.size();
}

TEST (Sound, ProcessingAllocatesNothing)
{
    const auto processor = settledAt ({});
    auto block = noise (2, 512);
    juce::MidiBuffer midi;

    const auto playWithAutomationAndBypass = [&]
    {
        for (const auto& settings : { strong, Settings { .bypass = 1 }, Settings {} })
        {
            apply (settings, *processor);
            processor->processBlock (block, midi);
            processor->processBlockBypassed (block, midi);
        }
    };

    EXPECT_EQ (allocationsDuring (playWithAutomationAndBypass).count, 0u);
    // Shows that the counter sees the buffers, without which a count of 0 above would mean little:
    // 7 * 256 * 1024 = 1,835,008 bytes.
    EXPECT_GE (allocationsDuring (makeProcessor).bytes, 7u * 256 * 1024) << "the count misses the delay buffers";
}

} // namespace vesk::test
