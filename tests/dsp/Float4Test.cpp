/*
 * Pins the arithmetic of Float4 where a rewrite could change it unnoticed: the side a float stands
 * on, the order of a sum, rounding, the sign of zero and comparisons with NaN.
 */
#include "dsp/Float4.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

namespace vesk::test
{

TEST (Float4, ALaneIsWrittenWithoutTouchingTheOthers)
{
    auto v = makeFloat4 (1, 2, 3, 4);
    v.setLane (2, 9);
    EXPECT_EQ (lanesOf (v), (Lanes { 1, 2, 9, 4 }));
}

TEST (Float4, AFloatKeepsItsSideOfTheOperator)
{
    const auto v = makeFloat4 (0, 1, 2, 4);
    EXPECT_EQ (lanesOf (1.0f - v), (Lanes { 1, 0, -1, -3 }));
    EXPECT_EQ (lanesOf (v - 1.0f), (Lanes { -1, 0, 1, 3 }));
    EXPECT_EQ (lanesOf (1.0f / v), (Lanes { infinity, 1, 0.5f, 0.25f }));
}

TEST (Float4, HorizontalSumAddsNeighboursFirst)
{
    EXPECT_EQ (horizontalSum (makeFloat4 (1, 2, 3, 4)), 10.0f);
    // Floats near 1e8 are 8 apart, so each 1 is lost in its own pair and the sum is 0. Adding from
    // left to right would give 1.
    EXPECT_EQ (horizontalSum (makeFloat4 (1e8f, 1, -1e8f, 1)), 0.0f);
}

TEST (Float4, MulAddRoundsTheProductFirst)
{
    // The exact square is 1 + 2^-11 + 2^-24, and rounding drops the last term. A fused
    // multiply-add would keep it and return 2^-24.
    const auto a = broadcast (1.0f + 0x1p-12f);
    EXPECT_EQ (mulAdd (a, a, broadcast (-1.0f - 0x1p-11f))[0], 0.0f);
}

TEST (Float4, NegationTurnsBothZerosPositive)
{
    const auto negated = -makeFloat4 (0.0f, -0.0f, 1, -2);
    EXPECT_EQ (lanesOf (negated), (Lanes { 0, 0, -1, 2 }));
    // Flipping the sign bit would turn 0 into -0, which == cannot show; the joined bits would.
    EXPECT_EQ (bitsOf (negated[0]) | bitsOf (negated[1]), 0u);
}

TEST (Float4, SelectionsFollowTheirComparisonAndIgnoreNaN)
{
    const auto chosenBy = [] (auto selection)
    {
        auto result = zeroFloat4();
        // Lanes where the comparison holds take the 7 and the others keep their 0. NaN fails all
        // four comparisons, so no selection may be built by negating its opposite.
        selection (result, makeFloat4 (1, 2, 3, notANumber), broadcast (2), broadcast (7));
        return lanesOf (result);
    };

    EXPECT_EQ (chosenBy (selectIfLess), (Lanes { 7, 0, 0, 0 }));
    EXPECT_EQ (chosenBy (selectIfLessEqual), (Lanes { 7, 7, 0, 0 }));
    EXPECT_EQ (chosenBy (selectIfGreater), (Lanes { 0, 0, 7, 0 }));
    EXPECT_EQ (chosenBy (selectIfGreaterEqual), (Lanes { 0, 7, 7, 0 }));
}

} // namespace vesk::test
