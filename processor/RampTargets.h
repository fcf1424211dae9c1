#pragma once

#include <atomic>
#include <optional>

namespace vesk
{

/** Where the three parameter ramps are heading. */
struct RampTargets
{
    float amount;
    float crossfade; // 0 processed, 1 dry
    float outputGain;
};

/** Carries the targets of a restored state to the audio thread. Neither side ever waits, and the latest post wins.

    A take() that overlaps a second post() may see some of each, as a block may see some of a restore's parameters;
    the next take() then brings the second one whole.
*/
class RampMailbox
{
public:
    void post (const RampTargets& targets) noexcept
    {
        amount = targets.amount;
        crossfade = targets.crossfade;
        outputGain = targets.outputGain;
        isPending = true;
    }

    std::optional<RampTargets> take() noexcept
    {
        if (! isPending.exchange (false))
            return std::nullopt;

        return RampTargets { amount, crossfade, outputGain };
    }

private:
    static_assert (std::atomic<float>::is_always_lock_free);

    std::atomic<float> amount {}, crossfade {}, outputGain {};
    std::atomic<bool> isPending {};
};

} // namespace vesk
