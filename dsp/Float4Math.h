#pragma once

#include "dsp/Float4.h"

#include <limits>
#include <numbers>

// Range reduction and a short polynomial on four lanes at once: no branch, no table and no call into the C library,
// so the results are the same on every system.

namespace vesk
{

inline constexpr float pi = std::numbers::pi_v<float>;

/** log (10) to the last bit. A compile-time constant, so it is there before any static initialiser runs. */
inline constexpr Float4 ln10 = broadcast (2.30258512f);

namespace detail
{
inline constexpr __m128 half = broadcast (0.5f);
inline constexpr __m128 one = broadcast (1.0f);
inline constexpr __m128 signBit = broadcast (-0.0f);

// ln 2 in two pieces. The first has so few bits that its product with any exponent is exact.
inline constexpr __m128 ln2High = broadcast (0.693359375f);
inline constexpr __m128 ln2Low = broadcast (-2.12194442e-4f);

inline constexpr int mantissaBits = 23;
inline constexpr int exponentBias = 127;

/** Horner's rule, highest power first. */
template <typename... Floats>
__m128 polynomial (__m128 x, float highest, Floats... lower) noexcept
{
    auto y = _mm_set1_ps (highest);
    ((y = mulAdd (y, x, _mm_set1_ps (lower))), ...);
    return y;
}
} // namespace detail

inline __m128 abs (__m128 x) noexcept { return _mm_andnot_ps (detail::signBit, x); }

inline __m128 sqrt (__m128 x) noexcept { return _mm_sqrt_ps (x); }

/** Always finite: x is limited to +-88.376, and a NaN counts as the upper limit. Exactly 0 from -87.684 down. */
inline __m128 exp (__m128 x) noexcept
{
    using namespace detail;

    constexpr float limit = 88.3762589f;
    x = _mm_max_ps (_mm_min_ps (x, _mm_set1_ps (limit)), _mm_set1_ps (-limit));

    // e^x = 2^n * e^r. SSE2 has no floor, so truncate, and step down where that went up.
    const auto octaves = x * _mm_set1_ps (std::numbers::log2e_v<float>) + half;
    const auto truncated = _mm_cvtepi32_ps (_mm_cvttps_epi32 (octaves));
    const auto n = truncated - _mm_and_ps (_mm_cmpgt_ps (truncated, octaves), one);
    const auto r = x - n * ln2High - n * ln2Low;

    const auto tail =
        polynomial (r, 1.9875691500e-4f, 1.3981999507e-3f, 8.3334519073e-3f, 4.1665795894e-2f, 1.6666665459e-1f, 0.5f);

    const auto twoToTheN =
        _mm_slli_epi32 (_mm_add_epi32 (_mm_cvttps_epi32 (n), _mm_set1_epi32 (exponentBias)), mantissaBits);

    return (tail * (r * r) + r + one) * _mm_castsi128_ps (twoToTheN);
}

/** NaN at and below zero. A subnormal or a NaN counts as the smallest normal number. */
inline __m128 log (__m128 x) noexcept
{
    using namespace detail;

    const auto isInvalid = _mm_cmple_ps (x, _mm_setzero_ps());
    x = _mm_max_ps (x, _mm_set1_ps (std::numeric_limits<float>::min()));

    // x = 2^e * (1 + r), with 1 + r between sqrt (1/2) and sqrt (2).
    const auto exponentField = _mm_srli_epi32 (_mm_castps_si128 (x), mantissaBits);
    const auto mantissaMask = _mm_castsi128_ps (_mm_set1_epi32 ((1 << mantissaBits) - 1));
    const auto mantissa = _mm_or_ps (_mm_and_ps (x, mantissaMask), half);
    const auto isLow = _mm_cmplt_ps (mantissa, _mm_set1_ps (0.707106769f));

    const auto exponent = _mm_cvtepi32_ps (_mm_sub_epi32 (exponentField, _mm_set1_epi32 (exponentBias))) + one;
    const auto e = exponent - _mm_and_ps (isLow, one);
    const auto r = mantissa - one + _mm_and_ps (isLow, mantissa);
    const auto rSquared = r * r;

    const auto tail =
        polynomial (r, 7.0376836292e-2f, -1.1514610310e-1f, 1.1676998740e-1f, -1.2420140846e-1f, 1.4249322787e-1f,
                    -1.6668057665e-1f, 2.0000714765e-1f, -2.4999993993e-1f, 3.3333331174e-1f);

    return _mm_or_ps (tail * r * rSquared + e * ln2Low - half * rSquared + r + e * ln2High, isInvalid);
}

inline __m128 log10 (__m128 x) noexcept { return log (x) / ln10.lanes; }

inline __m128 dbToGain (__m128 decibels) noexcept
{
    constexpr float ln10Over20 = 0.115129255f;
    return exp (decibels * _mm_set1_ps (ln10Over20));
}

/** x in radians. Accuracy falls as |x| grows, and from about 1.68e9 the results mean nothing. */
inline void sincos (__m128 x, __m128& sine, __m128& cosine) noexcept
{
    using namespace detail;

    // |x| = octant * pi/4 + r, with an even octant and |r| <= pi/4. Taking pi/4 off in three pieces keeps r's low bits.
    const auto magnitude = abs (x);
    const auto truncated = _mm_cvttps_epi32 (magnitude * _mm_set1_ps (4.0f / pi));
    const auto octant = _mm_and_si128 (_mm_add_epi32 (truncated, _mm_set1_epi32 (1)), _mm_set1_epi32 (~1));
    const auto steps = _mm_cvtepi32_ps (octant);

    const auto r = magnitude + steps * _mm_set1_ps (-0.78515625f) + steps * _mm_set1_ps (-2.41875648e-4f)
                   + steps * _mm_set1_ps (-3.77489506e-8f);
    const auto z = r * r;

    const auto sinR = polynomial (z, -1.9515295891e-4f, 8.3321608736e-3f, -1.6666654611e-1f) * z * r + r;
    const auto cosR =
        polynomial (z, 2.443315711809948e-5f, -1.388731625493765e-3f, 4.166664568298827e-2f) * z * z - half * z + one;

    // Two octants further on, sine and cosine have changed places; four further on, they have changed sign.
    const auto two = _mm_set1_epi32 (2);
    const auto isSwapped = _mm_castsi128_ps (_mm_cmpeq_epi32 (_mm_and_si128 (octant, two), two));
    const auto signIn = [] (__m128i j) { return _mm_and_ps (_mm_castsi128_ps (_mm_slli_epi32 (j, 29)), signBit); };

    sine = _mm_xor_ps (select (isSwapped, cosR, sinR), _mm_xor_ps (signIn (octant), _mm_and_ps (x, signBit)));
    cosine = _mm_xor_ps (select (isSwapped, sinR, cosR), signIn (_mm_add_epi32 (octant, two)));
}

inline __m128 sin (__m128 x) noexcept
{
    __m128 sine, cosine;
    sincos (x, sine, cosine);
    return sine;
}

inline __m128 cos (__m128 x) noexcept
{
    __m128 sine, cosine;
    sincos (x, sine, cosine);
    return cosine;
}

inline __m128 tan (__m128 x) noexcept
{
    __m128 sine, cosine;
    sincos (x, sine, cosine);
    return sine / cosine;
}

inline Float4 abs (Float4 x) noexcept { return abs (x.lanes); }
inline Float4 sqrt (Float4 x) noexcept { return sqrt (x.lanes); }
inline Float4 exp (Float4 x) noexcept { return exp (x.lanes); }
inline Float4 log (Float4 x) noexcept { return log (x.lanes); }
inline Float4 log10 (Float4 x) noexcept { return log10 (x.lanes); }
inline Float4 dbToGain (Float4 decibels) noexcept { return dbToGain (decibels.lanes); }
inline void sincos (Float4 x, Float4& sine, Float4& cosine) noexcept { sincos (x.lanes, sine.lanes, cosine.lanes); }
inline Float4 sin (Float4 x) noexcept { return sin (x.lanes); }
inline Float4 cos (Float4 x) noexcept { return cos (x.lanes); }
inline Float4 tan (Float4 x) noexcept { return tan (x.lanes); }

} // namespace vesk
