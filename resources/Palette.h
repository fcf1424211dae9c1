#pragma once

#include <cstdint>

/** The colours of the two looks, as ARGB. The build reads the accents from here to tint the artwork. */
namespace vesk::palette
{

inline constexpr std::uint32_t veskAccent = 0xffba5b3b;
inline constexpr std::uint32_t veskMeter = 0xffc6785e;

inline constexpr std::uint32_t quelmarAccent = 0xff679f8d;
inline constexpr std::uint32_t quelmarMeter = 0xff80b0a1;

} // namespace vesk::palette
