// Usage: vesk_screenshots <folder>
// Paints the editor in both looks and layouts, at scales 1 and 2, idle, metering, with the bubble and bypassed.

#include "editor/DovaAudioProcessorEditor.h"
#include "tests/support/Audio.h"
#include "tests/support/Widgets.h"

#include <iostream>

namespace vesk::test
{
namespace
{
void save (DovaAudioProcessorEditor& editor, const juce::File& folder, const juce::String& name)
{
    // This is far more than the bubble's fade and the falling displays need, so each picture shows
    // a state at rest.
    for (int step = 0; step < 200; ++step)
        editor.timerCallback();

    for (const auto scale : { 1, 2 })
    {
        const auto file = folder.getChildFile (name + (scale == 2 ? "@2x.png" : ".png"));
        // The picture is encoded in memory first, so a file is touched only once its data is
        // complete. A failed write throws, which ends the run in the handler of main.
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (paintingOf (editor, static_cast<float> (scale)), png);

        if (! file.replaceWithData (png.getData(), png.getDataSize()))
            throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
    }
}

// The four states share one processor and one editor and build on each other, so their order
// matters: idle has to come before any audio has moved the meter.
void saveAllStates (const juce::File& folder, const juce::String& name, float type, juce::Point<int> size)
{
    DovaAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    DovaAudioProcessorEditor editor (processor);
    editor.setSize (size.x, size.y);

    apply ({ .type = type }, processor);
    save (editor, folder, name + "-idle");

    // A setting left out here falls back to its default, so the type is named each time to keep
    // the look.
    apply ({ .tavi = 0.65f, .type = type }, processor);
    auto moderateNoise = noise (2, 4096);
    moderateNoise.applyGain (0.3f);
    process (processor, moderateNoise);
    save (editor, folder, name + "-metering");

    apply ({ .tavi = 1.0f, .type = type, .output = 0.1f }, processor);
    process (processor, noise (2, 4096));
    // The button stays down while save runs its ticks, as the bubble fades out on release. It is
    // released only for the next state.
    Mouse (childOf<HBImageKnob2> (editor)).press();
    save (editor, folder, name + "-bubble");

    Mouse (childOf<HBImageKnob2> (editor)).release();
    apply ({ .tavi = 0.0f, .type = type, .bypass = 1.0f }, processor);
    save (editor, folder, name + "-bypassed");
}
} // namespace
} // namespace vesk::test

int main (int argc, char** argv)
try
{
    // JUCE must be running before the first editor is made and until the last one is gone. An
    // exception leaves this block, and so shuts JUCE down, before the handler below prints it.
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : ".");
    folder.createDirectory();

    // Two looks, two layouts, four states and two scales make 32 pictures.
    for (const auto& [look, type] : { std::pair { "vesk", 0.0f }, { "quelmar", 1.0f } })
    {
        vesk::test::saveAllStates (folder, juce::String (look) + "-portrait", type, { 414, 528 });
        vesk::test::saveAllStates (folder, juce::String (look) + "-landscape", type, { 548, 335 });
    }
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
