/*
 * Drives the editor from both sides. Mouse gestures go through the widgets and the editor into the
 * processor's parameters, where a HostListener records what a host would hear. In the other
 * direction, settings or audio are given to the processor, and the widgets are read after calls to
 * the editor's timer callback. Most tests share one processor and one open editor, and the time
 * that passes is counted in ticks.
 */
#include "editor/DovaAudioProcessorEditor.h"
#include "tests/support/Audio.h"
#include "tests/support/HostListener.h"
#include "tests/support/Pixels.h"
#include "tests/support/Widgets.h"
#include "widgets/SharedFonts.h"

#include <gtest/gtest.h>

#include <thread>

namespace vesk::test
{
namespace
{
struct Editor : testing::Test
{
    void tick (int count = 1)
    {
        // Calling the callback directly makes each tick one exact step, with no waiting and no
        // message loop.
        for (int i = 0; i < count; ++i)
            editor.timerCallback();
    }

    auto shownValues() const
    {
        // The order is that of the parameter indices 0 to 3, so the result can be compared with
        // the values of a Settings.
        return Settings { slider.getValue(), typeKnob.getValue(), bypassSwitch.getValue(), outputKnob.getValue() }
            .values();
    }

    /** Plays noise at "Tavi" 1 and returns what the meter then reads. */
    float play (float gain)
    {
        // This puts the settings not named here at their defaults, so a test that wants others
        // must apply them after playing.
        apply ({ .tavi = 1 }, processor);
        processor.prepareToPlay (48000.0, 512);

        auto input = noise (2, 2048);
        input.applyGain (gain);
        process (processor, input);
        return processor.getMeterLevel();
    }

    // The order of these members matters: the editor is made from the processor and must be
    // destroyed before it, and the references below point into the open window.
    DovaAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> window { processor.createEditorIfNeeded() };
    DovaAudioProcessorEditor& editor = dynamic_cast<DovaAudioProcessorEditor&> (*window);

    DovaSlider& slider = childOf<DovaSlider> (editor);
    HBImageKnob& typeKnob = childOf<HBImageKnob> (editor);
    HBMultiSwitch& bypassSwitch = childOf<HBMultiSwitch> (editor);
    HBImageKnob2& outputKnob = childOf<HBImageKnob2> (editor);
    HBChangeView& bubble = childOf<HBChangeView> (editor);
    ChangeVisuals& disc = childOf<ChangeVisuals> (editor);
    DovaPin& bar = childOf<DovaPin> (editor);
};

// Type 1 picks the cool look, and 0.7 lies above the 0.49 from which the editor counts as
// bypassed.
constexpr Settings unusual { 0.8f, 1.0f, 0.7f, 0.2f };
} // namespace

TEST (Editors, OpenShowingTheCurrentSettingsAndTellTheHostNothing)
{
    DovaAudioProcessor processor;
    apply (unusual, processor);
    // It starts listening after the settings are applied and outlives the editor below, so it
    // would hear anything sent while the editor opens, paints or closes.
    const HostListener host (processor);

    {
        DovaAudioProcessorEditor editor (processor);
        EXPECT_EQ (editor.getBounds().toString(), "0 0 414 528");
        EXPECT_FALSE (editor.isResizable());
        EXPECT_EQ (editor.getTimerInterval(), 16);

        const auto image = paintingOf (editor);
        EXPECT_EQ (pixel (image, 207, 141), cool) << "the disc";
        EXPECT_EQ (pixel (image, 85, 445), cool) << "the output knob";
        EXPECT_EQ (pixel (image, 331, 260), cool) << "the thumb, near the top";
        EXPECT_LT (image.getPixelAt (394, 29).getBrightness(), 0.3f) << "the switch, dark while bypassed";

        for (const auto* child : editor.getChildren())
            EXPECT_TRUE (child->isVisible()) << child->getBounds().toString();

        const auto& version = childOf<juce::Label> (editor);
        EXPECT_EQ (version.getText(), "v" JucePlugin_VersionString);
        EXPECT_EQ (version.getFont().getHeight(), 10.0f);
        EXPECT_EQ (version.findColour (juce::Label::textColourId).getARGB(), 0x9b353535u);
    }

    EXPECT_EQ (host.heard(), "");
}

TEST (Editors, ShareTheFontsUntilTheLastOneCloses)
{
    DovaAudioProcessor first, second;
    auto firstEditor = std::make_unique<DovaAudioProcessorEditor> (first);
    const auto* fonts = SharedFonts::getInstance();
    const auto before = paintingOf (*firstEditor);

    auto secondEditor = std::make_unique<DovaAudioProcessorEditor> (second);
    // The editor that was there first closes first, so the fonts must not depend on it. They go
    // with the second one, and the editor reopened below has to load them again and paint the
    // same.
    firstEditor.reset();
    ASSERT_EQ (SharedFonts::getInstance(), fonts);
    EXPECT_TRUE (looksTheSame (paintingOf (*secondEditor), before));

    secondEditor.reset();
    EXPECT_EQ (SharedFonts::getInstance(), nullptr);

    DovaAudioProcessorEditor reopened (first);
    EXPECT_TRUE (looksTheSame (paintingOf (reopened), before));
}

TEST_F (Editor, EachControlChangesItsOwnParameterWithinAGesture)
{
    const HostListener host (processor);

    // Both drags belong to one press, so the host gets a single begin and end around them.
    Mouse (slider).press().dragBy (0, -100).dragBy (0, -100).release();
    Mouse (typeKnob).click();
    Mouse (bypassSwitch).click();
    Mouse (outputKnob).press().dragBy (0, 100).release();

    EXPECT_EQ (host.heard(), "begin 0, change 0, end 0, begin 1, change 1, end 1, "
                             "begin 2, change 2, end 2, begin 3, change 3, end 3");
    EXPECT_EQ (valuesOf (processor), (Settings { 1, 1, 0.5f, 0 }.values()));

    // A double click brings back the default of its own control, 0.1 and 0.5, and leaves type and
    // bypass as they were.
    Mouse (slider).doubleClick();
    Mouse (outputKnob).doubleClick();
    EXPECT_EQ (valuesOf (processor), (Settings { 0.1f, 1, 0.5f, 0.5f }.values()));
}

TEST_F (Editor, AnIndexThatIsNoParameterDoesNothing)
{
    const HostListener host (processor);
    EXPECT_EQ (editor.getValueText (2), "Bypass");

    // These are the nearest indices outside the valid 0 to 3, one on each side.
    for (const auto index : { -1, 4 })
    {
        editor.beginGesture (&slider, index);
        editor.showPopup (&slider, index, {});
        editor.valueChanged (&slider, index, 1.0f);
        editor.endGesture (&slider, index);

        EXPECT_EQ (editor.getValue (index), 0.0f);
        EXPECT_EQ (editor.getDefaultValue (index), 0.0f);
        EXPECT_EQ (editor.getParameterName (index) + editor.getValueText (index), "");
    }

    EXPECT_EQ (host.heard(), "");
    EXPECT_TRUE (bubble.getBounds().isEmpty());
}

TEST_F (Editor, TheBubbleTellsTheOutputGainInDecibels)
{
    // The text is 20 * log10 (2 * value): 0.1 gives 20 * log10 (0.2) = -13.98 dB. At -100 dB,
    // which is the value 0.000005, and below it reads -inf. The top reads 6.00, although the
    // formula gives 6.02.
    const std::pair<float, const char*> texts[] = {
        { 0.0f, "-inf dB" },      { 0.000005f, "-inf dB" }, { 0.0000051f, "-99.83 dB" }, { 0.1f, "-13.98 dB" },
        { 0.49999f, "-0.00 dB" }, { 0.5f, "0.00 dB" },      { 0.75f, "3.52 dB" },        { 1.0f, "6.00 dB" },
    };

    for (const auto& [value, text] : texts)
    {
        apply ({ .output = value }, processor);
        // No tick has come since the settings were applied, so the knob still holds an older
        // value; the text has to come from the parameter.
        Mouse (outputKnob).click();
        EXPECT_EQ (bubble.text, text);
    }

    // The knob must first take over the 1.0 from the loop, as the drag starts from the knob's own
    // value. It ends at 0.25, and 20 * log10 (0.5) is -6.02 dB.
    tick();
    Mouse (outputKnob).press().dragBy (0, 100).release();
    EXPECT_EQ (bubble.text, "-6.02 dB");
}

TEST_F (Editor, TheBubbleFadesInAndOutAboveTheOutputKnobAlone)
{
    // Neither the wheel nor a press on another control may bring up the bubble.
    Mouse (outputKnob).wheel (1.0f);
    Mouse (slider).press();
    tick (2);
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    Mouse (slider).release();

    Mouse (outputKnob).press();
    // The bubble is centred over the knob, at x 63 + 22 = 67 + 18 = 85, and ends at y 419, 8
    // pixels above it.
    EXPECT_EQ (bubble.getBounds().toString(), "63 401 44 18");
    tick (12);
    // Each tick adds 0.08, so 12 ticks give 0.96 and the next reaches the limit of 1. JUCE stores
    // a component's alpha in 8 bits, hence the tolerance.
    EXPECT_NEAR (bubble.getAlpha(), 0.96f, 0.005f);
    tick (5);
    EXPECT_EQ (bubble.getAlpha(), 1.0f);

    Mouse (outputKnob).release();
    tick (12);
    EXPECT_NEAR (bubble.getAlpha(), 0.04f, 0.005f);
    tick();
    EXPECT_EQ (bubble.alpha, 0.0f);
}

TEST_F (Editor, ControlsFollowAutomationAtTheNextTickWithoutAnEcho)
{
    apply (unusual, processor);
    const HostListener host (processor);
    auto& spy = RepaintSpy::on (editor);
    // Automation alone must not touch the widgets; they still show the defaults until the tick.
    EXPECT_EQ (shownValues(), Settings {}.values());

    tick();
    EXPECT_EQ (shownValues(), unusual.values());
    EXPECT_EQ ((std::array { slider.look, disc.look, bar.look }), (std::array { 1, 1, 1 }));
    EXPECT_EQ (outputKnob.colour.getARGB(), warm) << "it follows one tick late";
    EXPECT_TRUE (spy.sawRepaint());

    auto& knobSpy = RepaintSpy::on (outputKnob);
    tick();
    EXPECT_EQ (outputKnob.colour.getARGB(), cool);
    EXPECT_TRUE (knobSpy.sawRepaint());
    // The spy was already asked after the first tick, so this answer is about the second tick
    // alone.
    EXPECT_FALSE (spy.sawRepaint()) << "the whole window is repainted only for a new look";
    EXPECT_EQ (host.heard(), "");
}

TEST_F (Editor, ARestoreShowsAtOnceOnTheMessageThreadAndAtTheNextTickFromAnother)
{
    const HostListener host (processor);
    restore (unusual, processor);
    EXPECT_EQ (shownValues(), unusual.values());
    EXPECT_EQ (host.heard(), "change 0, change 1, change 2, change 3");

    // JUCE components may only be touched on the message thread, so a restore from another thread
    // has to leave the widgets to the next tick.
    std::thread ([this] { restore ({}, processor); }).join();
    EXPECT_EQ (shownValues(), unusual.values());

    tick();
    EXPECT_EQ (shownValues(), Settings {}.values());
}

TEST_F (Editor, TheDisplaysRiseAtOnceAndFallAtTheirOwnRates)
{
    const auto moderate = play (0.1f);
    // The display shows (2 * meter) ^ 0.8 and is full from a meter level of 0.5. The reading must
    // stay below that for the curve to be seen.
    ASSERT_TRUE (moderate > 0.05f && moderate < 0.45f) << moderate;
    tick();
    EXPECT_FLOAT_EQ (disc.level, std::pow (2.0f * moderate, 0.8f));
    EXPECT_EQ (bar.level, disc.level);

    ASSERT_GT (play (4.0f), 0.5f);
    tick();
    EXPECT_EQ (disc.level, 1.0f);
    EXPECT_EQ (pixel (paintingOf (editor), 207, 375), warmBar) << "the end of the bar";

    play (0.0f);
    auto &discSpy = RepaintSpy::on (disc), &barSpy = RepaintSpy::on (bar);
    tick (10);
    // In ten ticks the disc falls to 0.95 ^ 10 = 0.599 and the bar to 0.9 ^ 10 = 0.349.
    EXPECT_NEAR (disc.level, 0.599f, 1e-3f);
    EXPECT_NEAR (bar.level, 0.349f, 1e-3f);
    EXPECT_TRUE (discSpy.sawRepaint() && barSpy.sawRepaint());
}

TEST_F (Editor, TheDisplaysRestWhileBypassed)
{
    play (4.0f);

    // Bypass begins at exactly 0.49. The 0 alone would prove little, as the bar has not moved yet;
    // the full bar after 0.4899 shows that the meter held its reading all along.
    apply ({ .bypass = 0.49f }, processor);
    tick();
    EXPECT_EQ (bar.level, 0.0f);

    apply ({ .bypass = 0.4899f }, processor);
    tick();
    EXPECT_EQ (bar.level, 1.0f);
}

} // namespace vesk::test
