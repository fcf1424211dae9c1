#pragma once

#include <emmintrin.h>

// GCC and Clang have these built in.
#if defined(_MSC_VER) && ! defined(__clang__)
inline __m128 operator+ (__m128 a, __m128 b) noexcept { return _mm_add_ps (a, b); }
inline __m128 operator- (__m128 a, __m128 b) noexcept { return _mm_sub_ps (a, b); }
inline __m128 operator* (__m128 a, __m128 b) noexcept { return _mm_mul_ps (a, b); }
inline __m128 operator/ (__m128 a, __m128 b) noexcept { return _mm_div_ps (a, b); }
#endif

namespace vesk
{

/** Four floats computed as one SSE value: the channels of one frame, or the bands of one channel, lowest first.

    Every operation rounds once, to single precision. The output of the plug-in is reproducible to the last bit, so
    the order and grouping of the arithmetic built on this type are deliberate: don't simplify them.
*/
struct Float4
{
    constexpr Float4() noexcept = default;
    constexpr Float4 (__m128 vector) noexcept : lanes (vector) {}
    constexpr operator __m128() const noexcept { return lanes; }

    float operator[] (int lane) const noexcept
    {
        float values[4];
        _mm_storeu_ps (values, lanes);
        return values[lane];
    }

    void setLane (int lane, float value) noexcept
    {
        const auto isLane = _mm_castsi128_ps (_mm_cmpeq_epi32 (_mm_set1_epi32 (lane), _mm_setr_epi32 (0, 1, 2, 3)));
        lanes = _mm_or_ps (_mm_and_ps (isLane, _mm_set1_ps (value)), _mm_andnot_ps (isLane, lanes));
    }

    __m128 lanes {};
};

static_assert (sizeof (Float4) == 16 && alignof (Float4) == 16);

constexpr Float4 makeFloat4 (float a, float b, float c, float d) noexcept { return __m128 { a, b, c, d }; }
constexpr Float4 broadcast (float value) noexcept { return makeFloat4 (value, value, value, value); }
constexpr Float4 zeroFloat4() noexcept { return {}; }

inline Float4 operator+ (Float4 a, Float4 b) noexcept { return _mm_add_ps (a, b); }
inline Float4 operator- (Float4 a, Float4 b) noexcept { return _mm_sub_ps (a, b); }
inline Float4 operator* (Float4 a, Float4 b) noexcept { return _mm_mul_ps (a, b); }
inline Float4 operator/ (Float4 a, Float4 b) noexcept { return _mm_div_ps (a, b); }

inline Float4 operator+ (Float4 a, float b) noexcept { return a + broadcast (b); }
inline Float4 operator- (Float4 a, float b) noexcept { return a - broadcast (b); }
inline Float4 operator* (Float4 a, float b) noexcept { return a * broadcast (b); }

inline Float4 operator+ (float a, Float4 b) noexcept { return broadcast (a) + b; }
inline Float4 operator- (float a, Float4 b) noexcept { return broadcast (a) - b; }
inline Float4 operator* (float a, Float4 b) noexcept { return broadcast (a) * b; }
inline Float4 operator/ (float a, Float4 b) noexcept { return broadcast (a) / b; }

/** 0 - a, not a flip of the sign bit: both zeros give +0. */
inline Float4 operator- (Float4 a) noexcept { return zeroFloat4() - a; }

inline Float4& operator+= (Float4& a, Float4 b) noexcept { return a = a + b; }
inline Float4& operator*= (Float4& a, Float4 b) noexcept { return a = a * b; }
inline Float4& operator*= (Float4& a, float b) noexcept { return a = a * b; }

/** a * b + c, with the product rounded before the addition. */
inline __m128 mulAdd (__m128 a, __m128 b, __m128 c) noexcept { return a * b + c; }
inline Float4 mulAdd (Float4 a, Float4 b, Float4 c) noexcept { return mulAdd (a.lanes, b.lanes, c.lanes); }

/** (lane 0 + lane 1) + (lane 2 + lane 3). */
inline float horizontalSum (Float4 v) noexcept
{
    const auto pairs = _mm_add_ps (v, _mm_shuffle_ps (v, v, _MM_SHUFFLE (2, 3, 0, 1)));
    return _mm_cvtss_f32 (_mm_add_ss (pairs, _mm_movehl_ps (pairs, pairs)));
}

/** Chooses lane by lane, given a mask whose lanes are all ones or all zeros. */
inline __m128 select (__m128 mask, __m128 whereSet, __m128 whereClear) noexcept
{
    return _mm_or_ps (_mm_and_ps (mask, whereSet), _mm_andnot_ps (mask, whereClear));
}

// These put c into the lanes of dst where a compares so with b. A lane with a NaN in a or b keeps dst.
inline void selectIfLess (Float4& dst, Float4 a, Float4 b, Float4 c) noexcept
{
    dst = select (_mm_cmplt_ps (a, b), c, dst);
}

inline void selectIfLessEqual (Float4& dst, Float4 a, Float4 b, Float4 c) noexcept
{
    dst = select (_mm_cmple_ps (a, b), c, dst);
}

inline void selectIfGreater (Float4& dst, Float4 a, Float4 b, Float4 c) noexcept { selectIfLess (dst, b, a, c); }

inline void selectIfGreaterEqual (Float4& dst, Float4 a, Float4 b, Float4 c) noexcept
{
    selectIfLessEqual (dst, b, a, c);
}

} // namespace vesk
