/*
 * Renders a short noise file through the plugin with host::render and compares the result, bit for
 * bit, with the same noise processed directly. The direct run gets extra silence at its end and
 * loses as many frames at its start as the plugin's latency, and the rendered file has to match
 * what is left.
 */
#include "host/Render.h"
#include "host/WavFile.h"
#include "tests/support/Subject.h"

namespace vesk::test
{

TEST (Render, AFileComesOutAsLongAsItWentInUnclippedAndWithoutTheLatency)
{
    constexpr Settings settings { .tavi = 1, .type = 1, .output = 1 };

    const struct
    {
        double rate;
        int numChannels, numFrames;
    } cases[] = { { 48000, 2, 5000 }, { 44100, 1, 300 } };

    for (const auto& c : cases)
    {
        const juce::TemporaryFile input (".wav"), output (".wav");
        auto audio = noise (c.numChannels, c.numFrames);
        // Lifts the noise above full scale, so that clipping on the way would show in the
        // comparison.
        audio.applyGain (4.0f);

        host::WavWriter writer (input.getFile(), c.rate, c.numChannels);
        writer.write (audio, 0, c.numFrames);
        writer.finish();

        host::render (input.getFile(), output.getFile(),
                      { { Parameter::tavi, settings.tavi },
                        { Parameter::type, settings.type },
                        { Parameter::output, settings.output } },
                      [] (double) {});

        const auto reader = host::openWav (output.getFile());
        Audio rendered (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
        reader->read (&rendered, 0, rendered.getNumSamples(), 0, true, true);

        const auto plugin = settledAt (settings, c.rate, c.numChannels);
        const auto latency = plugin->getLatencySamples();
        // At 44100 Hz, with a latency of 881, the 300 frames grow to 1181, of which frames 881 to
        // 1180 are compared.
        audio.setSize (c.numChannels, c.numFrames + latency, true, true);

        EXPECT_EQ (reader->sampleRate, c.rate);
        EXPECT_GT (rendered.getMagnitude (0, c.numFrames), 1.0f);
        EXPECT_TRUE (sameBits (rendered, slice (process (*plugin, audio), latency, c.numFrames)));
    }
}

} // namespace vesk::test
