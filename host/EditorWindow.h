#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vesk::host
{

/** Shows a plug-in's editor. Closing the window only hides it. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    /** Call before the first window. Throws an Error if there is nowhere to show one. */
    static void requireDisplay();

    explicit EditorWindow (juce::AudioProcessor& plugin);

    void closeButtonPressed() override { setVisible (false); }
};

} // namespace vesk::host
