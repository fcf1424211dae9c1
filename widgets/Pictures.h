#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

/** The embedded picture of that base name, at double resolution if there is such a variant, and invalid if there is
    none at all. Pictures are decoded once and shared through JUCE's image cache.
*/
juce::Image loadImage (const char* baseName);

/** Stretches a picture over an area, whatever its own size, and skips an invalid one. */
void drawPicture (juce::Graphics&, const juce::Image& picture, juce::Rectangle<float> area);

} // namespace vesk
