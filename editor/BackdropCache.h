#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

/** Keeps what lies behind the widgets as one picture in the screen's own pixels.

    The displays repaint every 16 ms. Scaling the background afresh under them would be most of the editor's cost,
    and would leave a faint seam along the right edge of each repainted area.
*/
class BackdropCache
{
public:
    /** Call when the backdrop's content or size has changed. */
    void invalidate() { image = {}; }

    /** Copies the picture to the screen. If there is none for the screen's scale, the painter fills one first. */
    template <typename Painter>
    void paint (juce::Graphics& g, juce::Rectangle<int> area, Painter painter)
    {
        const auto screenScale = g.getInternalContext().getPhysicalPixelScaleFactor();

        if (image.isNull() || scale != screenScale)
        {
            scale = screenScale;
            const auto pixels = (area.toFloat() * scale).getSmallestIntegerContainer();
            image = juce::Image (juce::Image::RGB, pixels.getWidth(), pixels.getHeight(), false);

            // Stretched over the whole picture: at 125% the last column is only half covered, and would come out dark.
            juce::Graphics imageContext (image);
            imageContext.addTransform (juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                                           .getTransformToFit (area.toFloat(), pixels.toFloat()));
            painter (imageContext);
        }

        g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale));
    }

private:
    juce::Image image;
    float scale = 1.0f;
};

} // namespace vesk
