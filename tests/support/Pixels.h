#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk::test
{

// Written out, so that a slip in the palette fails a test.
inline constexpr juce::uint32 warm = 0xffba5b3b, warmBar = 0xffc6785e;
inline constexpr juce::uint32 cool = 0xff679f8d, coolBar = 0xff80b0a1;
inline constexpr juce::uint32 white = 0xffffffff, clear = 0;

inline juce::uint32 pixel (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getARGB(); }

/** The box around all pixels for which the predicate holds. */
template <typename Predicate>
juce::Rectangle<int> extentWhere (const juce::Image& image, Predicate holds)
{
    juce::Rectangle<int> box;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (holds (x, y))
                box = box.getUnion ({ x, y, 1, 1 });

    return box;
}

inline bool looksTheSame (const juce::Image& a, const juce::Image& b)
{
    return a.getBounds() == b.getBounds()
           && extentWhere (a, [&] (int x, int y) { return pixel (a, x, y) != pixel (b, x, y); }).isEmpty();
}

} // namespace vesk::test
