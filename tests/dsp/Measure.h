#pragma once

#include "dsp/Float4.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vesk::test
{

inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

using Lanes = std::array<float, 4>;

inline Lanes lanesOf (Float4 v) { return { v[0], v[1], v[2], v[3] }; }

inline std::uint32_t bitsOf (float value) { return std::bit_cast<std::uint32_t> (value); }

/** A filter's gain in one lane for a sine of a whole number of Hz: a second to settle, and a second to measure. */
template <typename Filter>
double settledGain (Filter filter, int hz, int sampleRate = 44100, int lane = 0)
{
    double inputEnergy = 0.0, outputEnergy = 0.0;

    for (int i = 0; i < 2 * sampleRate; ++i)
    {
        const auto x = std::cos (2.0 * std::numbers::pi * hz * i / sampleRate);
        const double y = filter (broadcast (static_cast<float> (x)))[lane];

        if (i >= sampleRate)
        {
            inputEnergy += x * x;
            outputEnergy += y * y;
        }
    }

    return std::sqrt (outputEnergy / inputEnergy);
}

} // namespace vesk::test
