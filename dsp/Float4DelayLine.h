#pragma once

#include "dsp/Float4.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace vesk
{

/** Delays each lane by its own whole number of samples, up to 16383; by none until a length is set.
    Allocates only when constructed, and throws std::bad_alloc if it can't.
*/
class Float4DelayLine
{
public:
    static constexpr int maxLength = 16383;

    Float4DelayLine() = default;
    ~Float4DelayLine() { alignedFree (buffer); }

    Float4DelayLine (const Float4DelayLine&) = delete;
    Float4DelayLine& operator= (const Float4DelayLine&) = delete;

    /** Lengths are in samples, limited to 0..maxLength, and a fraction rounds up. Old frames stay until clear(). */
    void setLength (Float4 lengths) noexcept
    {
        const Float4 limited = _mm_min_ps (_mm_max_ps (lengths, zeroFloat4()), broadcast (maxLength));

        writeIndex = 0;
        readPosition = wrapPositions (capacity - limited);
    }

    void clear() noexcept { std::fill_n (buffer, numFrames, zeroFloat4()); }

    Float4 process (Float4 x) noexcept
    {
        buffer[writeIndex] = x;
        const auto y = gatherLanes (buffer, readPosition);

        readPosition = wrapPositions (readPosition + 1.0f);
        writeIndex = (writeIndex + 1) & (numFrames - 1);
        return y;
    }

private:
    static constexpr int numFrames = maxLength + 1;
    static_assert ((numFrames & (numFrames - 1)) == 0, "The write index wraps by a mask");

    static constexpr Float4 capacity = broadcast (numFrames);
    static constexpr std::align_val_t alignment { alignof (Float4) };

    static Float4* allocateDelayBuffer()
    {
        auto* frames = static_cast<Float4*> (::operator new (numFrames * sizeof (Float4), alignment));
        std::uninitialized_fill_n (frames, numFrames, zeroFloat4());
        return frames;
    }

    static void alignedFree (Float4* frames) noexcept { ::operator delete (frames, alignment); }

    static Float4 gatherLanes (const Float4* frames, Float4 positions) noexcept
    {
        std::uint32_t indices[4];
        const auto truncated = _mm_cvttps_epi32 (positions);
        std::memcpy (indices, &truncated, sizeof (indices));

        const auto read = [&] (int lane) { return frames[indices[lane]][lane]; };
        return makeFloat4 (read (0), read (1), read (2), read (3));
    }

    static Float4 wrapPositions (Float4 positions) noexcept
    {
        selectIfGreaterEqual (positions, positions, capacity, positions - capacity);
        return positions;
    }

    Float4* const buffer = allocateDelayBuffer();
    int writeIndex = 0;
    Float4 readPosition;
};

} // namespace vesk
