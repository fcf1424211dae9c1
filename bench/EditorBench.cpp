/*
 * Times an editor in milliseconds as it paints into an image. One benchmark keeps a single editor
 * and repeats its timer step; the other builds and destroys an editor in every iteration, with or
 * without first emptying the image cache.
 */
#include "editor/DovaAudioProcessorEditor.h"
#include "tests/support/Audio.h"
#include "tests/support/Widgets.h"

#include <benchmark/benchmark.h>

namespace vesk::bench
{
namespace
{
/** One refresh step, and painting the three areas that every step repaints, at a display scale given in percent. */
void refreshTick (benchmark::State& state)
{
    DovaAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    test::apply ({ .tavi = 0.7f }, processor);
    test::process (processor, test::noise (2, 4096));

    DovaAudioProcessorEditor editor (processor);

    // Bounds are relative to the parent, so these fit the editor's coordinates only while all
    // three are its direct children.
    juce::RectangleList<int> repainted;
    repainted.add (test::childOf<ChangeVisuals> (editor).getBounds());
    repainted.add (test::childOf<DovaPin> (editor).getBounds());
    repainted.add (test::childOf<HBImageKnob2> (editor).getBounds());

    const auto scale = static_cast<float> (state.range (0)) / 100.0f;
    const auto window = test::paintingOf (editor, scale);

    for ([[maybe_unused]] auto iteration : state)
    {
        editor.timerCallback();

        juce::Graphics g (window);
        // Must precede the clip, which is then scaled too: at 200, x from 10 to 30 becomes pixels
        // 20 to 60.
        g.addTransform (juce::AffineTransform::scale (scale));
        g.reduceClipRegion (repainted);
        editor.paintEntireComponent (g, false);
    }
}

/** From nothing to the first full painting, and closing again. */
void openEditor (benchmark::State& state, bool picturesAreCached)
{
    DovaAudioProcessor processor;

    for ([[maybe_unused]] auto iteration : state)
    {
        // Frees only pictures that nothing else holds, so the previous iteration's editor must be
        // gone by now. The call itself is timed.
        if (! picturesAreCached)
            juce::ImageCache::releaseUnusedImages();

        DovaAudioProcessorEditor editor (processor);
        benchmark::DoNotOptimize (test::paintingOf (editor));
    }
}

BENCHMARK (refreshTick)->Arg (100)->Arg (150)->Arg (200)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (openEditor, first, false)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (openEditor, again, true)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace vesk::bench
