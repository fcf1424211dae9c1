/*
 * Looks up embedded pictures by base name, double resolution first, and draws them stretched to an
 * area.
 */
#include "widgets/Pictures.h"

#include <BinaryData.h>

namespace vesk
{

juce::Image loadImage (const char* baseName)
{
    for (const auto* suffix : { "2x_png", "_png" })
    {
        int size = 0;
        const auto name = juce::String::fromUTF8 (baseName) + suffix;
        const auto* data = BinaryData::getNamedResource (name.toRawUTF8(), size);

        // The cache hands out the same pixels for the same data, so repeated loads need not decode
        // again.
        if (size > 0)
            return juce::ImageCache::getFromMemory (data, size);
    }

    return {};
}

void drawPicture (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<float> area)
{
    // A picture that was not found is simply left out.
    if (picture.isValid())
        g.drawImage (picture, area, juce::RectanglePlacement::stretchToFit);
}

} // namespace vesk
