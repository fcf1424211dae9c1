#pragma once

#include "dsp/Float4Math.h"

namespace vesk
{

/** (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2), one filter per lane. */
struct BiquadCoefficients
{
    BiquadCoefficients() noexcept = default;

    /** Normalises so that a0 is 1. */
    BiquadCoefficients (Float4 rawB0, Float4 rawB1, Float4 rawB2, Float4 rawA0, Float4 rawA1, Float4 rawA2) noexcept
    {
        const auto scale = 1.0f / rawA0;

        b0 = rawB0 * scale;
        b1 = rawB1 * scale;
        b2 = rawB2 * scale;
        a1 = rawA1 * scale;
        a2 = rawA2 * scale;
    }

    Float4 b0, b1, b2, a1, a2;
};

/** A low-pass whose gain at the corner is q. The corner is in Hz, strictly between 0 and half the sample rate. */
inline BiquadCoefficients makeLowPass (Float4 sampleRate, Float4 corner, Float4 q) noexcept
{
    const auto n = 1.0f / tan ((pi * corner) / sampleRate);
    const auto damping = (1.0f / q) * n;
    const auto nSquared = n * n;
    const auto scale = 1.0f / ((damping + 1.0f) + nSquared);

    const auto a1 = (1.0f - nSquared) * (2.0f * scale);
    const auto a2 = ((1.0f - damping) + nSquared) * scale;
    return { scale, 2.0f * scale, scale, broadcast (1.0f), a1, a2 };
}

/** A bell with the given linear gain, above 0, at its centre in Hz, and unity gain far from it. */
inline BiquadCoefficients makePeakFilter (Float4 sampleRate, Float4 centre, Float4 q, Float4 gain) noexcept
{
    Float4 sine, cosine;
    sincos ((2.0f * pi * centre) / sampleRate, sine, cosine);

    const auto a = sqrt (gain);
    const auto alpha = (sine * 0.5f) / q;
    const auto middleTap = cosine * -2.0f;

    return { 1.0f + alpha * a, middleTap, 1.0f - alpha * a, 1.0f + alpha / a, middleTap, 1.0f - alpha / a };
}

/** A biquad in transposed direct form II, one per lane. Silent until it has coefficients. */
class Float4Biquad
{
public:
    /** Keeps the state, so the coefficients may change with every sample. */
    void setCoefficients (const BiquadCoefficients& c) noexcept
    {
        b0 = c.b0;
        b1 = c.b1;
        b2 = c.b2;
        a1 = c.a1;
        a2 = c.a2;
    }

    void reset() noexcept { s1 = s2 = zeroFloat4(); }

    Float4 process (Float4 x) noexcept
    {
        const auto y = mulAdd (x, b0, s1);
        s1 = (b1 * x - a1 * y) + s2;
        s2 = b2 * x - a2 * y;
        return y;
    }

private:
    Float4 b0, b1, b2, a1, a2;
    Float4 s1, s2;
};

} // namespace vesk
