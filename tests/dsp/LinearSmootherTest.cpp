/*
 * Checks the smoother by drawing values from next and comparing them exactly. Each test starts
 * with a ramp from 0 to 1 in four steps under way.
 */
#include "dsp/LinearSmoother.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vesk::test
{
namespace
{
using Values = std::vector<float>;

struct Smoother : testing::Test
{
    Smoother() { smoother.setTarget (1.0f, 4); }

    Values take (std::size_t count)
    {
        Values values (count);
        std::ranges::generate (values, [this] { return smoother.next(); });
        return values;
    }

    LinearSmoother smoother;
};
} // namespace

TEST_F (Smoother, ReachesItsTargetInEqualStepsAndHoldsItExactly)
{
    EXPECT_EQ (take (6), (Values { 0.25f, 0.5f, 0.75f, 1, 1, 1 }));

    smoother.setTarget (0.1f, 1000);
    // A thousand added steps gather rounding errors, so the end must be set to the target itself.
    EXPECT_EQ (take (1001).back(), 0.1f);
}

TEST_F (Smoother, TheSameTargetLeavesARampAloneAndANewOneContinuesFromWhereItStands)
{
    take (1);
    // If this began a new ramp, the next value would be 0.2575 and not 0.5.
    smoother.setTarget (1.0f, 100);
    EXPECT_EQ (take (1), Values { 0.5f });

    smoother.setTarget (0.0f, 2);
    EXPECT_EQ (take (3), (Values { 0.25f, 0, 0 }));
}

TEST_F (Smoother, SnappingEndsARampAtOnce)
{
    take (1);
    smoother.snapToTarget();
    EXPECT_EQ (take (2), (Values { 1, 1 }));
}

TEST_F (Smoother, ATargetWithoutStepsIsWhereTheNextRampStarts)
{
    for (int steps : { 0, -1 })
    {
        // With no steps the value jumps to 4, in the second round out of an unfinished ramp, and
        // the next one climbs by (8 - 4) / 4 = 1.
        smoother.setTarget (4.0f, steps);
        EXPECT_EQ (take (1), Values { 4 });

        smoother.setTarget (8.0f, 4);
        EXPECT_EQ (take (2), (Values { 5, 6 }));
    }
}

} // namespace vesk::test
