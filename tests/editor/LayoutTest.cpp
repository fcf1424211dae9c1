/*
 * Checks where the editor puts its widgets and what it paints itself. Widget places are compared
 * as text for several window sizes. The backdrop is compared with a picture put together here from
 * the same images, and partial repaints with a full one, at several scales.
 */
#include "editor/DovaAudioProcessorEditor.h"
#include "tests/support/Audio.h"
#include "tests/support/Pixels.h"
#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

namespace vesk::test
{

TEST (Layout, WidgetsLieBackToFrontInALayoutCentredInTheWindow)
{
    // The disc, the meter, "Bypass", "Tavi", "Type", "Output" and the version.
    using Places = std::vector<std::string>;

    const Places portrait { "87 51 240 180", "175 224 64 159", "382 9 24 24", "297 229 61 173",
                            "60 289 120 51", "67 427 36 36",   "0 518 46 10" };

    // The layouts are made for 414 by 528 and 548 by 335, and half the spare room is added on each
    // side, rounded down. At 541 by 527 that is -4 and 96, so the disc moves from 153, 4 to 149,
    // 100. The version stops at x 0, where the shift would give -1.
    const struct
    {
        int width, height;
        Places places;
    } cases[] = {
        { 414, 528, portrait },
        { 415, 529, portrait },
        { 548,
          335,
          { "153 4 180 240", "325 89 159 64", "9 9 24 24", "337 192 173 61", "59 124 120 51", "70 258 36 36",
            "3 322 46 10" } },
        { 541,
          527,
          { "149 100 180 240", "321 185 159 64", "5 105 24 24", "333 288 173 61", "55 220 120 51", "66 354 36 36",
            "0 418 46 10" } },
    };

    DovaAudioProcessor processor;
    DovaAudioProcessorEditor editor (processor);

    for (const auto& c : cases)
    {
        editor.setSize (c.width, c.height);
        Places places;

        // The bubble has no fixed place in the layout, so it is left out here, but it must be the
        // last child to be painted above the others.
        for (const auto* child : editor.getChildren())
            if (child != &childOf<HBChangeView> (editor))
                places.push_back (child->getBounds().toString().toStdString());

        EXPECT_EQ (places, c.places);
        EXPECT_EQ (editor.getChildren().getLast(), &childOf<HBChangeView> (editor));

        // The height alone decides: 541 by 527 is wider than high by only 14 pixels, yet it gets
        // the landscape layout, as does anything below 528.
        const auto isLandscape = c.height < 528;
        EXPECT_EQ (childOf<DovaSlider> (editor).isHorizontal, isLandscape);
        EXPECT_EQ (childOf<DovaPin> (editor).isHorizontal, isLandscape);
        EXPECT_EQ (childOf<ChangeVisuals> (editor).isHorizontal, isLandscape);
    }
}

TEST (Layout, EachLookAndLayoutPaintsItsOwnPicturesOnAGreyGround)
{
    struct Picture
    {
        const char* name;
        juce::Rectangle<int> area;
    };

    const Picture portraitMaker { "logo_tessav", { 329, 503, 75, 15 } },
        portraitStrip { "grade_vert", { 285, 255, 6, 121 } };
    const Picture landscapeMaker { "logo_tessav", { 463, 310, 75, 15 } },
        landscapeStrip { "grade_horiz", { 362, 181, 121, 6 } };

    // The first two rows also pin the switch between the looks: type 0.49 still shows the first
    // one and 0.4901 the second.
    const struct
    {
        float type;
        Picture pictures[4];
    } cases[] = {
        { 0.49f, { { "bg_vesk", { 414, 528 } }, { "logo_vesk", { 168, 406, 78, 77 } }, portraitMaker, portraitStrip } },
        { 0.4901f,
          { { "bg_quelmar", { 414, 528 } }, { "logo_quelmar", { 137, 406, 140, 77 } }, portraitMaker, portraitStrip } },
        { 0,
          { { "bg_vesk_horiz", { 548, 335 } },
            { "logo_vesk", { 208, 238, 78, 77 } },
            landscapeMaker,
            landscapeStrip } },
        { 1,
          { { "bg_quelmar_horiz", { 548, 335 } },
            { "logo_quelmar", { 177, 238, 140, 77 } },
            landscapeMaker,
            landscapeStrip } },
    };

    for (const auto& c : cases)
    {
        // The window is 10 pixels larger than the backdrop on each side, so that the grey ground
        // shows and the centring is tested too.
        constexpr int margin = 10;

        DovaAudioProcessor processor;
        DovaAudioProcessorEditor editor (processor);
        // Only the editor's own painting is compared, so the widgets must go.
        editor.removeAllChildren();

        // Each painting in between would be left showing by a stale backdrop.
        paintingOf (editor);
        editor.setBounds (c.pictures[0].area.expanded (margin));
        paintingOf (editor);
        apply ({ .type = c.type }, processor);
        editor.timerCallback();

        const auto painted = paintingOf (editor);
        // A plain copy of a juce::Image shares its pixels, and drawing the expected picture would
        // then overwrite the painted one.
        const auto expected = painted.createCopy();
        {
            juce::Graphics g (expected);
            g.fillAll (juce::Colour (0xff373737));

            // The backdrop comes first in each row because the logos and the strip are drawn over
            // it.
            for (const auto& [name, area] : c.pictures)
                g.drawImage (loadImage (name), area.translated (margin, margin).toFloat());
        }

        EXPECT_TRUE (looksTheSame (painted, expected)) << c.pictures[0].name;
    }
}

TEST (Layout, RepaintingADisplayLeavesNoSeamAtAnyScale)
{
    DovaAudioProcessor processor;
    DovaAudioProcessorEditor editor (processor);

    for (const auto scale : { 1.0f, 1.25f, 2.0f })
    {
        // The clip is set before the scale, in whole screen pixels. At 1.25 the disc's left edge,
        // 87, falls on 108.75, so the clip starts at 108 and takes in a pixel that the disc only
        // partly covers.
        const auto paintInto = [&] (const juce::Image& screen, juce::Rectangle<int> area)
        {
            juce::Graphics g (screen);
            g.reduceClipRegion ((area.toFloat() * scale).getSmallestIntegerContainer());
            g.addTransform (juce::AffineTransform::scale (scale));
            editor.paint (g);
        };

        // The size is 414 by 528 at the largest scale, 2; smaller scales leave the rest black in
        // both images.
        const juce::Image whole (juce::Image::RGB, 828, 1056, true);
        paintInto (whole, editor.getLocalBounds());

        // Painting again over a finished picture shows a seam wherever edge pixels are blended a
        // second time instead of being replaced.
        const auto repainted = whole.createCopy();
        paintInto (repainted, childOf<ChangeVisuals> (editor).getBounds());
        EXPECT_TRUE (looksTheSame (repainted, whole)) << scale;
    }
}

} // namespace vesk::test
