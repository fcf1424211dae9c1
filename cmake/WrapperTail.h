#pragma once

#include <string_view>

namespace vesk
{

/** Whether a state ends in one of the two tails that JUCE's VST3 wrapper writes: host bypass on, or off.

    Each is eight zeros, a ValueTree with one property, that tree's length and a magic text. Saved projects hold
    these very bytes.
*/
inline bool endsWithWrapperTail (std::string_view state) noexcept
{
    using namespace std::string_view_literals;

    constexpr auto on = "\0\0\0\0\0\0\0\0JUCEPrivateData\0\1\1Bypass\0\1\1\2\0\35\0\0\0\0\0\0\0JUCEPrivateData"sv;
    constexpr auto off = "\0\0\0\0\0\0\0\0JUCEPrivateData\0\1\1Bypass\0\1\1\3\0\35\0\0\0\0\0\0\0JUCEPrivateData"sv;

    return state.ends_with (on) || state.ends_with (off);
}

} // namespace vesk
