#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vesk
{

/** The fonts of all open editors, held from the first acquire() to the last release(). Message thread only. */
class SharedFonts
{
public:
    /** Keeps the fonts if there is no holder yet, and drops them otherwise. */
    static SharedFonts* acquire (juce::Font primary, juce::Font secondary, juce::Font tertiary);
    static void release();

    /** Null while nobody holds a share. */
    static SharedFonts* getInstance() { return instance; }

    // These return the shared font itself, which keeps the height only until the next call.
    const juce::Font& getPrimaryFont (float height);
    const juce::Font& getTertiaryFont (float height);

private:
    SharedFonts (juce::Font primary, juce::Font secondary, juce::Font tertiary);

    juce::Font primaryFont, secondaryFont, tertiaryFont;

    static inline int instanceCount = 0;

    // Not a smart pointer: a font must not be destroyed with the statics, after JUCE has shut down.
    static inline SharedFonts* instance = nullptr;

    JUCE_DECLARE_NON_COPYABLE (SharedFonts)
};

} // namespace vesk
