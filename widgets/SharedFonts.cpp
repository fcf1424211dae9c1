#include "widgets/SharedFonts.h"

namespace vesk
{

SharedFonts::SharedFonts (juce::Font primary, juce::Font secondary, juce::Font tertiary)
    : primaryFont (std::move (primary)),
      secondaryFont (std::move (secondary)),
      tertiaryFont (std::move (tertiary))
{
}

SharedFonts* SharedFonts::acquire (juce::Font primary, juce::Font secondary, juce::Font tertiary)
{
    if (instance == nullptr)
        instance = new SharedFonts (std::move (primary), std::move (secondary), std::move (tertiary));

    ++instanceCount;
    return instance;
}

void SharedFonts::release()
{
    if (--instanceCount == 0)
        delete std::exchange (instance, nullptr);
}

const juce::Font& SharedFonts::getPrimaryFont (float height)
{
    primaryFont.setHeight (height);
    return primaryFont;
}

const juce::Font& SharedFonts::getTertiaryFont (float height)
{
    tertiaryFont.setHeight (height);
    return tertiaryFont;
}

} // namespace vesk
