/*
 * Opens WAV files for reading and writes them by way of a draft. Both directions share one test,
 * that the data is as long as the header claims: openWav() applies it to input, and finish() to
 * the draft it has just closed. A writer takes any number of write() calls and then one finish(),
 * which gives up the encoder, so no write() may follow.
 */
#include "host/WavFile.h"

#include "host/Error.h"

#include <filesystem>

namespace vesk::host
{
namespace
{
std::filesystem::path pathOf (const juce::File& file)
{
    // The char8_t string tells the path that these bytes are UTF-8; plain chars would be taken in
    // the platform's native encoding.
    const auto utf8 = file.getFullPathName().toStdString();
    return std::u8string (utf8.begin(), utf8.end());
}

std::unique_ptr<juce::AudioFormatReader> readerFor (const juce::File& file)
{
    constexpr bool deleteStreamOnFailure = true;
    auto stream = file.createInputStream();

    return std::unique_ptr<juce::AudioFormatReader> (
        stream != nullptr ? juce::WavAudioFormat().createReaderFor (stream.release(), deleteStreamOnFailure) : nullptr);
}

/** JUCE believes a file's header, and makes up silence for any frames that are missing. */
bool holdsAllItsFrames (juce::AudioFormatReader& reader)
{
    if (reader.lengthInSamples == 0)
        return true;

    juce::AudioBuffer<float> firstFrame (1, 1);
    reader.read (&firstFrame, 0, 1, 0, true, false);

    // The read above left the stream just after the first frame, so the others must still lie
    // ahead. For 100 stereo frames of 32 bits, that is 99 * 8 = 792 bytes. More is fine, as other
    // chunks may follow the audio.
    const auto bytesPerFrame = reader.numChannels * reader.bitsPerSample / 8;
    return reader.input->getNumBytesRemaining() >= (reader.lengthInSamples - 1) * bytesPerFrame;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openWav (const juce::File& file)
{
    if (! file.exists())
        throw Error (file, "does not exist");

    auto reader = readerFor (file);

    if (reader == nullptr)
        throw Error (file, "cannot be read as a WAV file");

    if (reader->numChannels > 2)
        throw Error (file, "has " + juce::String (reader->numChannels) + " channels; only mono and stereo will do");

    if (! holdsAllItsFrames (*reader))
        throw Error (file, "is shorter than its header says");

    return reader;
}

bool isSameFile (const juce::File& a, const juce::File& b)
{
    // With an error code to fill, a missing file gives false instead of an exception.
    std::error_code eitherIsMissing;
    return std::filesystem::equivalent (pathOf (a), pathOf (b), eitherIsMissing);
}

WavWriter::WavWriter (const juce::File& destination, double sampleRate, int numChannels)
    : draft (destination.getLinkedTarget(), juce::TemporaryFile::useHiddenFile)
{
    // Checked up front because a rename can replace even a read-only file where the folder allows
    // it.
    if (destination.exists()
        && ! (std::filesystem::is_regular_file (pathOf (destination)) && destination.hasWriteAccess()))
        fail ("it is read-only, or not a plain file");

    auto stream = std::make_unique<juce::FileOutputStream> (draft.getFile());

    if (stream->failedToOpen())
        fail (stream->getStatus().getErrorMessage());

    constexpr int floatBits = 32;
    writer.reset (juce::WavAudioFormat().createWriterFor (stream.release(), sampleRate,
                                                          static_cast<unsigned> (numChannels), floatBits, {}, 0));
}

void WavWriter::write (const juce::AudioBuffer<float>& audio, int start, int numFrames)
{
    if (! writer->writeFromAudioSampleBuffer (audio, start, numFrames))
        fail ("the disk may be full");

    numFramesWritten += numFrames;
}

void WavWriter::finish()
{
    // Closing writes the last frames and the header, and reports no failure: only reading back tells.
    writer.reset();

    // The reader lives only as long as this if statement, so the draft is closed again before the
    // rename, which Windows may refuse for an open file.
    if (const auto reader = readerFor (draft.getFile());
        reader == nullptr || reader->lengthInSamples != numFramesWritten || ! holdsAllItsFrames (*reader))
        fail ("the disk may be full");

    std::error_code error;
    std::filesystem::rename (pathOf (draft.getFile()), pathOf (draft.getTargetFile()), error);

    if (error)
        fail (error.message());
}

void WavWriter::fail (const juce::String& reason) const
{
    throw Error (draft.getTargetFile(), "cannot be written: " + reason.trim());
}

} // namespace vesk::host
