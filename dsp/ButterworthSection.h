#pragma once

#include "dsp/Float4Math.h"

namespace vesk
{

/** A second-order Butterworth filter in direct form II, one per lane. Silent until it is designed.
    Corners are in Hz, strictly between 0 and half the sample rate. A new design keeps the state.
*/
class ButterworthSection
{
public:
    /** Takes effect with the next design. */
    void setSampleRate (Float4 rate) noexcept { sampleRate = rate; }

    void setLowPass (Float4 corner) noexcept
    {
        const auto k = prewarp (corner);
        design (k, k * k, 2.0f);
    }

    void setHighPass (Float4 corner) noexcept { design (prewarp (corner), broadcast (1.0f), -2.0f); }

    void reset() noexcept { w1 = w2 = zeroFloat4(); }

    Float4 process (Float4 x) noexcept
    {
        const auto w = (c1 * w1 + c2 * w2) + x;
        const auto y = gain * ((b1 * w1 + w) + w2);
        w2 = w1;
        w1 = w;
        return y;
    }

private:
    Float4 prewarp (Float4 corner) const noexcept { return tan ((pi * corner) / sampleRate); }

    void design (Float4 k, Float4 numerator, float middleTap) noexcept
    {
        const auto kSquared = k * k;
        const auto damping = sin (broadcast (0.75f * pi)) * (2.0f * k);
        const auto denominator = (damping + kSquared) + 1.0f;

        c1 = ((1.0f - kSquared) * 2.0f) / denominator;
        c2 = -((kSquared - damping) + 1.0f) / denominator;
        gain = numerator / denominator;
        b1 = broadcast (middleTap);
    }

    Float4 w1, w2;
    Float4 c1, c2; // feedback, with the sign included
    Float4 gain, b1;
    Float4 sampleRate = broadcast (44100.0f);
};

} // namespace vesk
