/*
 * These tests hold the embedded picture resources to a fixed list and check how loadImage picks
 * among them. The first test decodes the PNG data straight from BinaryData, so a wrong size or an
 * empty image shows up under its resource name. The second goes through loadImage and checks the
 * preference for the larger file, the sharing of pixels and the names that must fail.
 */
#include "tests/support/Pixels.h"
#include "widgets/Pictures.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace vesk::test
{

TEST (Resources, EveryPictureIsThereAtBothSizesAndTheyAreSmallTogether)
{
    const struct
    {
        juce::String name;
        int width, height;
    } pictures[] = {
        { "bg_vesk", 414, 528 },         { "bg_vesk_horiz", 548, 335 },
        { "bg_quelmar", 414, 528 },      { "bg_quelmar_horiz", 548, 335 },
        { "logo_vesk", 78, 77 },         { "logo_quelmar", 140, 77 },
        { "grade_vert", 6, 121 },        { "grade_horiz", 122, 7 },
        { "button_bypass", 24, 24 },     { "button_bypass_active", 24, 24 },
        { "pip_vert_vesk", 64, 159 },    { "pip_horiz_vesk", 160, 64 },
        { "pip_vert_quelmar", 64, 159 }, { "pip_horiz_quelmar", 159, 64 },
        { "plupp_vesk", 8, 8 },          { "plupp_quelmar", 8, 8 },
        { "logo_tessav", 75, 15 },
    };

    int totalBytes = 0;

    const auto expectPicture = [&] (const juce::String& resource, int width, int height)
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (resource.toRawUTF8(), size);
        const auto image = juce::PNGImageFormat::loadFrom (data, static_cast<size_t> (size));
        // Adds the compressed size, not the decoded one: 17 names at two sizes plus the icon make
        // 35 files under the limit below.
        totalBytes += size;

        EXPECT_TRUE (image.getBounds() == juce::Rectangle (width, height)) << resource;
        // The comparison image is cleared to transparent, so a picture that decodes at the right
        // size with nothing in it still fails.
        EXPECT_FALSE (looksTheSame (image, { juce::Image::ARGB, width, height, true })) << resource << " is blank";
    };

    for (const auto& [name, width, height] : pictures)
    {
        expectPicture (name + "_png", width, height);
        expectPicture (name + "2x_png", 2 * width, 2 * height);
    }

    expectPicture ("vesk_icon_png", 1024, 1024);
    EXPECT_LT (totalBytes, 2000000);
}

TEST (Resources, LoadingPrefersDoubleResolutionAndSharesThePixels)
{
    const auto logo = loadImage ("logo_vesk");
    // The logo is 78 wide in the table above, so 156 proves that the 2x file was taken.
    EXPECT_EQ (logo.getWidth(), 156);
    EXPECT_EQ (logo.getPixelData(), loadImage ("logo_vesk").getPixelData());

    EXPECT_EQ (loadImage ("vesk_icon").getWidth(), 1024) << "it has only the one size";

    // Names are case-sensitive and come without a suffix, since loadImage appends its own.
    for (const auto* name : std::initializer_list<const char*> { "LOGO_VESK", "logo_vesk_png", "", nullptr })
        EXPECT_FALSE (loadImage (name).isValid());
}

} // namespace vesk::test
