/*
 * Compares the four-lane functions with the standard library over whole ranges, then pins single
 * results bit by bit, above all at zeros, infinities, NaN and the ends of the range. Each function
 * runs through evaluate, which reads one lane while the others hold awkward values. The last test
 * looks at the constant ln10 and at when it gets its value.
 */
#include "dsp/Float4Math.h"
#include "tests/dsp/Measure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vesk::test
{
namespace
{
using Function = Float4 (*) (Float4);

// This copy is taken while the program's globals are being set up. If ln10 were itself computed at
// that stage, in another unit, the copy could still read 0.
const float ln10AtStartUp = ln10[0];

/** Runs a function in one lane, beside lanes that would show if they leaked into it. */
float evaluate (Function function, float x) { return function (makeFloat4 (notANumber, -1.0f, x, infinity))[2]; }
} // namespace

TEST (Float4Math, ApproximationsStayCloseToTheStandardLibrary)
{
    // The error is relative where the result is larger than `relativeAbove`, and absolute below.
    const struct
    {
        const char* name;
        Function function;
        double (*reference) (double);
        double from, to, relativeAbove, bound;
    } cases[] = {
        { "exp", exp, [] (double x) { return std::exp (x); }, -87.0, 88.0, 0.0, 1.2e-7 },
        { "log near 1", log, [] (double x) { return std::log (x); }, 0.01, 4.0, 1e-6, 1.2e-7 },
        { "log of tiny", log, [] (double x) { return std::log (x); }, 1e-37, 1e-32, 0.0, 1.2e-7 },
        { "log of huge", log, [] (double x) { return std::log (x); }, 1e30, 1e38, 0.0, 1.2e-7 },
        { "log10", log10, [] (double x) { return std::log10 (x); }, 1e-3, 100.0, 1e-6, 2e-7 },
        { "dbToGain", dbToGain, [] (double x) { return std::pow (10.0, x / 20.0); }, -120.0, 24.0, 0.0, 1e-6 },
        { "sin", sin, [] (double x) { return std::sin (x); }, -20.0, 20.0, 1.0, 1.2e-7 },
        { "cos", cos, [] (double x) { return std::cos (x); }, -20.0, 20.0, 1.0, 1.2e-7 },
        { "tan", tan, [] (double x) { return std::tan (x); }, -1.55, 1.55, 1e-6, 3e-7 },
        { "sqrt", sqrt, [] (double x) { return std::sqrt (x); }, 0.0, 100.0, 1e-6, 6e-8 },
    };

    constexpr int numPoints = 20000;

    for (const auto& c : cases)
        for (int i = 0; i <= numPoints; ++i)
        {
            // The point is rounded to float before the reference sees it, so the rounding of x
            // does not count as an error of the function.
            const auto x = static_cast<float> (std::lerp (c.from, c.to, static_cast<double> (i) / numPoints));
            const auto expected = c.reference (x);
            // A purely relative bound would shrink to nothing where log crosses zero, so results
            // below 1e-6 there are allowed 1.2e-7 * 1e-6. For sin and cos the 1 is never exceeded,
            // which makes the bound absolute; for exp the 0 makes it purely relative.
            const auto tolerance = c.bound * std::max (std::abs (expected), c.relativeAbove);
            ASSERT_NEAR (evaluate (c.function, x), expected, tolerance) << c.name << " at " << x;
        }
}

TEST (Float4Math, SpecialValuesAreExactToTheBit)
{
    // These are the values where the functions saturate. The smallest log is that of 2^-126, the
    // smallest normal float, and 1e-40, which lies below it, gives the same.
    constexpr float largestExp = 2.40614363e38f, smallestLog = -87.3365479f;
    const auto allBitsSet = std::bit_cast<float> (~0u);

    // The expected values are what the approximations return, which may differ from the nearest
    // float: -20 dB gives 0.099999994, one step below 0.1f.
    const struct
    {
        const char* name;
        Function function;
        std::vector<std::pair<float, float>> points;
    } cases[] = {
        { "exp", exp, { { 0, 1 }, { 1, 2.71828175f }, { -87.6831284f, 0 }, { -infinity, 0 } } },
        { "exp", exp, { { 88.3762589f, largestExp }, { infinity, largestExp }, { notANumber, largestExp } } },
        { "log", log, { { 1, 0 }, { infinity, 88.7228394f }, { notANumber, smallestLog }, { 1e-40f, smallestLog } } },
        { "log", log, { { 0, allBitsSet }, { -0.0f, allBitsSet }, { -1, allBitsSet }, { -infinity, allBitsSet } } },
        { "log10", log10, { { 10, 1 }, { 100, 2 }, { 0.1f, -1 }, { 1e-25f, -25 } } },
        { "dbToGain", dbToGain, { { 0, 1 }, { 20, 10 }, { -20, 0.099999994f }, { -761.605957f, 0 } } },
        { "sin", sin, { { -0.0f, -0.0f }, { 2.3561945f, 0.70710677f }, { 3.14159274f, -8.74227766e-8f } } },
        { "cos", cos, { { 0, 1 }, { 1.57079637f, -4.37113883e-8f } } },
        { "tan", tan, { { -0.0f, -0.0f } } },
    };

    // Bits are compared because == takes -0 for 0 and finds a NaN such as allBitsSet unequal to
    // itself.
    for (const auto& c : cases)
        for (const auto& [x, expected] : c.points)
            EXPECT_EQ (bitsOf (evaluate (c.function, x)), bitsOf (expected)) << c.name << " at " << x;
}

TEST (Float4Math, AnAngleThatIsNotFiniteGivesNaN)
{
    // Here any NaN will do; its bits are left open.
    for (auto function : std::initializer_list<Function> { sin, cos, tan })
        for (auto x : { infinity, -infinity, notANumber })
            EXPECT_TRUE (std::isnan (evaluate (function, x))) << x;
}

TEST (Float4Math, Ln10IsTheLibrarysOwnLogOfTenFromTheStart)
{
    EXPECT_EQ (lanesOf (ln10), lanesOf (log (broadcast (10.0f))));
    EXPECT_EQ (ln10AtStartUp, 2.30258512f);
}

} // namespace vesk::test
