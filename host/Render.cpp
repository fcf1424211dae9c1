/*
 * Reads, processes and writes one block at a time, shifting the output by the plug-in's latency so
 * that it lines up with the input.
 */
#include "host/Render.h"

#include "host/Error.h"
#include "host/WavFile.h"

namespace vesk::host
{

void render (const juce::File& input, const juce::File& output, const ParameterValues& values, const Progress& progress)
{
    const auto reader = openWav (input);
    const auto numChannels = static_cast<int> (reader->numChannels);

    // Checked before the writer is given the output file.
    if (isSameFile (input, output))
        throw Error (output, "is the input file; give the output another name");

    WavWriter writer (output, reader->sampleRate, numChannels);

    const auto plugin = loadPlugin();
    activate (*plugin, reader->sampleRate, numChannels);
    jumpTo (*plugin, values);

    // Past its end the reader gives silence, which pushes the last frames out of the plug-in.
    const juce::int64 latency = plugin->getLatencySamples();
    const auto length = reader->lengthInSamples + latency;

    juce::AudioBuffer<float> block (numChannels, blockSize);
    juce::MidiBuffer midi;

    for (juce::int64 position = 0; position < length; position += blockSize)
    {
        if (! reader->read (&block, 0, blockSize, position, true, true))
            throw Error (input, "cannot be read to its end");

        plugin->processBlock (block, midi);

        // With a latency of 100 and 1000 input frames, length is 1100. The three blocks give 412,
        // 512 and 76 frames, 1000 in all.
        const auto wanted = juce::Range (latency, length).getIntersectionWith ({ position, position + blockSize });

        if (! wanted.isEmpty())
            writer.write (block, static_cast<int> (wanted.getStart() - position),
                          static_cast<int> (wanted.getLength()));

        // The last block usually reaches past the end, hence the limit.
        progress (std::min (1.0, static_cast<double> (position + blockSize) / static_cast<double> (length)));
    }

    // Reached only when every block was written; an exception skips it.
    writer.finish();
}

} // namespace vesk::host
