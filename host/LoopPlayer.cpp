/*
 * Processes one block after another on its own thread, sleeping until each block's time is up.
 */
#include "host/LoopPlayer.h"

#include "host/HostedPlugin.h"

namespace vesk::host
{
namespace
{
void play (std::stop_token stop, juce::AudioFormatReader& source, juce::AudioProcessor& plugin)
{
    const std::chrono::duration<double> blockTime (blockSize / source.sampleRate);
    // Deadlines add up from one start, so a late block does not delay all later ones.
    auto deadline = std::chrono::steady_clock::now() + blockTime;

    juce::AudioBuffer<float> block (plugin.getTotalNumInputChannels(), blockSize);
    juce::MidiBuffer midi;

    for (juce::int64 position = 0; ! stop.stop_requested(); deadline += blockTime)
    {
        source.read (&block, 0, blockSize, position, true, true);
        plugin.processBlock (block, midi);

        position = position + blockSize < source.lengthInSamples ? position + blockSize : 0;
        std::this_thread::sleep_until (deadline);
    }
}
} // namespace

// Both references must outlive the player, whose jthread requests the stop and joins when
// destroyed.
LoopPlayer::LoopPlayer (juce::AudioFormatReader& source, juce::AudioProcessor& plugin)
    : audioThread (play, std::ref (source), std::ref (plugin))
{
}

} // namespace vesk::host
