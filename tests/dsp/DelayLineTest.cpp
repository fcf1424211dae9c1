/*
 * Tests the delay line by feeding it a rising count, so that each output shows which input it came
 * from. The aligned forms of operator new and delete are replaced for the whole program, which
 * lets one test make an allocation fail.
 */
#include "dsp/Float4DelayLine.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
bool failNextAlignedAllocation = false;
}

void* operator new (std::size_t size, std::align_val_t alignment)
{
    // Reading the flag also clears it, so one allocation fails and later ones work again. Memory
    // from _mm_malloc must go back through _mm_free, hence the two deletes below.
    if (! std::exchange (failNextAlignedAllocation, false))
        if (auto* memory = _mm_malloc (size, static_cast<std::size_t> (alignment)))
            return memory;

    throw std::bad_alloc();
}

void operator delete (void* memory, std::align_val_t) noexcept { _mm_free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept { _mm_free (memory); }

namespace vesk::test
{
namespace
{
/** Counts upwards through the line for three turns of its ring, so that each output tells its own age. */
void expectDelays (Float4DelayLine& line, Lanes delays)
{
    for (float count = 1.0f; count < 3.0f * 16384.0f; ++count)
    {
        auto expected = delays;

        // Until the delay has passed, a cleared line gives 0: at a delay of 266, count 266 still
        // gives 0 and count 267 gives 1.
        for (auto& lane : expected)
            lane = std::max (0.0f, count - lane);

        ASSERT_EQ (lanesOf (line.process (broadcast (count))), expected);
    }
}
} // namespace

TEST (DelayLine, ANewLinePassesItsInputAtOnce)
{
    Float4DelayLine line;
    expectDelays (line, { 0, 0, 0, 0 });
}

TEST (DelayLine, EachLaneIsDelayedByItsLengthRoundedUpAndLimited)
{
    const std::pair<Float4, Lanes> cases[] = {
        { makeFloat4 (0, 1, 100, 16383), { 0, 1, 100, 16383 } },
        { makeFloat4 (265.6f, 397.9f, 432.99997f, 618.40002f), { 266, 398, 433, 619 } },
        { makeFloat4 (16384, 16385, 1e9f, infinity), { 16383, 16383, 16383, 16383 } },
        { makeFloat4 (-1, -20000, -infinity, notANumber), { 0, 0, 0, 0 } },
    };

    Float4DelayLine line;

    for (const auto& [lengths, delays] : cases)
    {
        line.setLength (lengths);
        // Without this, counts left from the case before would come out where zeros are expected.
        line.clear();
        expectDelays (line, delays);
    }
}

TEST (DelayLine, AFailedAllocationThrows)
{
    failNextAlignedAllocation = true;
    EXPECT_THROW (Float4DelayLine {}, std::bad_alloc);
}

} // namespace vesk::test
