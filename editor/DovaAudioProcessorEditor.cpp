/*
 * Builds the plug-in's window, ties four controls to their parameters, and refreshes it from a
 * timer. What the user does arrives in the callback methods and goes on to the host, while each
 * timer step pulls the host's values back into the controls. The current look is shared state:
 * refreshControls() derives it from the type parameter, and the backdrop and the meter read it
 * afterwards. The backdrop is painted only when its cache is empty or the screen's scale differs,
 * so whatever changes its content must also invalidate it.
 */
#include "editor/DovaAudioProcessorEditor.h"

#include "editor/Layout.h"
#include "widgets/SharedFonts.h"

#include <BinaryData.h>

namespace vesk
{
namespace
{
constexpr int refreshIntervalMs = 16;

/** The display turns a little before the sound does, which is at 0.5. */
constexpr double switchThreshold = 0.49;

// The threshold itself still counts as the first look: 0.49 gives veskLook, 0.495 gives
// quelmarLook.
int lookFor (float type) { return type > static_cast<float> (switchThreshold) ? quelmarLook : veskLook; }

juce::Font makeEmbeddedFont()
{
    return juce::Typeface::createSystemTypefaceFor (BinaryData::AvenirNextCondensedMedium06_ttf,
                                                    BinaryData::AvenirNextCondensedMedium06_ttfSize);
}

/** On Windows JUCE holds repaints back until the screen's vertical blank, which Wine 8 never reports. */
void flushRepaintsUnderWine ([[maybe_unused]] juce::Component& editor)
{
#if JUCE_WINDOWS
    // Looked up once, since this runs at every timer step. Only Wine's ntdll exports this
    // function, and the address is merely compared with null, so the library need not stay open.
    static const auto isWine = juce::DynamicLibrary ("ntdll.dll").getFunction ("wine_get_version") != nullptr;

    // There is no peer until the editor is on screen, as in the step that the constructor runs.
    if (auto* peer = editor.getPeer(); isWine && peer != nullptr)
        peer->performAnyPendingRepaintsNow();
#endif
}

// The floor meets the curve without a jump, as a gain of 0.00001 is exactly -100 dB, and it keeps
// zero away from the logarithm.
float gainToDecibels (float gain) { return gain <= 0.00001f ? -100.0f : 20.0f * std::log10 (gain); }
} // namespace

DovaAudioProcessorEditor::DovaAudioProcessorEditor (DovaAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    // Must come before addVersionLabel(), which takes its font from here. The destructor makes the
    // matching release.
    SharedFonts::acquire (makeEmbeddedFont(), makeEmbeddedFont(), makeEmbeddedFont());
    loadBackgrounds();
    bypassSwitch.setup (Parameter::bypass, { "button_bypass", "button_bypass_active" }, 2, this);

    // From back to front.
    addAndMakeVisible (visuals);
    addAndMakeVisible (meterPin);
    addControl (bypassSwitch, Parameter::bypass);
    addControl (mainSlider, Parameter::tavi);
    addControl (typeKnob, Parameter::type);
    addControl (outputKnob, Parameter::output);
    addVersionLabel();
    addAndMakeVisible (valueBubble);

    // Promises that paint() covers every pixel, which the backdrop's fill keeps.
    setOpaque (true);
    // Calls resized() at once, so the children are placed before the first refresh.
    setSize (Layout::portraitWidth, Layout::portraitHeight);

    // One step by hand, so that the first paint already has the host's values and look.
    timerCallback();
    startTimer (refreshIntervalMs);
}

DovaAudioProcessorEditor::~DovaAudioProcessorEditor() { SharedFonts::release(); }

void DovaAudioProcessorEditor::loadBackgrounds()
{
    using namespace BinaryData;
    using Cache = juce::ImageCache;

    // The cache goes by the data's address, so another editor can share pictures that are still
    // decoded.
    backgroundVesk = Cache::getFromMemory (bg_vesk2x_png, bg_vesk2x_pngSize);
    backgroundVeskHoriz = Cache::getFromMemory (bg_vesk_horiz2x_png, bg_vesk_horiz2x_pngSize);
    backgroundQuelmar = Cache::getFromMemory (bg_quelmar2x_png, bg_quelmar2x_pngSize);
    backgroundQuelmarHoriz = Cache::getFromMemory (bg_quelmar_horiz2x_png, bg_quelmar_horiz2x_pngSize);
}

void DovaAudioProcessorEditor::addControl (EComponent& control, int index)
{
    control.setParamIndex (index);
    control.setCallback (this);
    control.setValue (getValue (index));
    addAndMakeVisible (control);
}

void DovaAudioProcessorEditor::addVersionLabel()
{
    versionLabel.setText ("v" JucePlugin_VersionString, juce::dontSendNotification);
    versionLabel.setFont (SharedFonts::getInstance()->getTertiaryFont (10.0f));
    // The first byte is the opacity: 0x9b is 155 of 255, or about 61%.
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0x9b353535));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (versionLabel);
}

//==============================================================================
void DovaAudioProcessorEditor::paint (juce::Graphics& g)
{
    backdrop.paint (g, getLocalBounds(), [this] (juce::Graphics& context) { paintBackdrop (context); });
}

// Runs only to fill the cache. It depends on the look and the editor's size, and a change of
// either has to invalidate the backdrop or the old picture stays.
void DovaAudioProcessorEditor::paintBackdrop (juce::Graphics& g) const
{
    const auto layout = Layout::forHeight (getHeight(), mainSlider.thumbHalfSize);
    const auto origin = layout.originIn (getLocalBounds());
    const auto draw = [&] (const juce::Image& picture, Layout::Area area) { drawPicture (g, picture, area + origin); };

    // Shows wherever the editor is larger than the background picture.
    g.fillAll (juce::Colour (0xff373737));

    if (look == veskLook)
    {
        draw (layout.isHorizontal ? backgroundVeskHoriz : backgroundVesk, layout.background);
        draw (logoVesk, layout.logoVesk);
    }
    else
    {
        draw (layout.isHorizontal ? backgroundQuelmarHoriz : backgroundQuelmar, layout.background);
        draw (logoQuelmar, layout.logoQuelmar);
    }

    draw (makerLogo, layout.makerLogo);
    draw (layout.isHorizontal ? gradeHoriz : gradeVert, layout.strip);
}

void DovaAudioProcessorEditor::resized()
{
    const auto layout = Layout::forHeight (getHeight(), mainSlider.thumbHalfSize);
    const auto origin = layout.originIn (getLocalBounds());

    const auto place = [&] (juce::Component& widget, Layout::Area area)
    {
        // Position and size are truncated separately, so a half-pixel origin never alters a
        // widget's size. In an editor 415 wide the portrait origin is 0.5, and the type knob's
        // left edge goes from 60.5 to 60 while its width stays 120.
        const auto truncated = (area + origin).getPosition().toInt();
        widget.setBounds (area.withZeroOrigin().toType<int>() + truncated);
    };

    backdrop.invalidate();
    // Set before the widgets are placed, because setBounds() can call their resized() straight
    // away.
    visuals.isHorizontal = meterPin.isHorizontal = mainSlider.isHorizontal = layout.isHorizontal;

    place (versionLabel, layout.versionLabel);
    place (bypassSwitch, layout.bypassSwitch);
    place (typeKnob, layout.typeKnob);
    place (outputKnob, layout.outputKnob);
    place (visuals, layout.visuals);
    place (meterPin, layout.meterPin);
    place (mainSlider, layout.mainSlider);
}

//==============================================================================
juce::AudioProcessorParameter* DovaAudioProcessorEditor::findParameter (int index) const
{
    // getUnchecked() does not test the index, so exists() has to. This relies on the processor
    // listing its parameters in the order of their indices.
    return Parameter::exists (index) ? audioProcessor.getParameters().getUnchecked (index) : nullptr;
}

void DovaAudioProcessorEditor::beginGesture (EComponent*, int index)
{
    if (auto* parameter = findParameter (index))
        parameter->beginChangeGesture();

    if (index == Parameter::output)
    {
        // Written before the bubble starts to fade in, so it does not appear with an old value.
        updatePopupText();
        valueBubble.isShown = true;
    }
}

void DovaAudioProcessorEditor::valueChanged (EComponent*, int index, float value)
{
    if (auto* parameter = findParameter (index))
        parameter->setValueNotifyingHost (value);

    // The text is read back from the processor, not taken from the argument, so the parameter has
    // to be set first.
    if (index == Parameter::output)
        updatePopupText();
}

void DovaAudioProcessorEditor::endGesture (EComponent*, int index)
{
    if (auto* parameter = findParameter (index))
        parameter->endChangeGesture();

    // Only the flag changes here; the timer does the fading.
    if (index == Parameter::output)
        valueBubble.isShown = false;
}

void DovaAudioProcessorEditor::showPopup (EComponent* source, int index, juce::Point<int>)
{
    if (! Parameter::exists (index))
        return;

    constexpr int width = 44, height = 18, gap = 8;
    // Centred above the control, in the coordinates that both share as children of the editor. For
    // the output knob at 67, 427 with a width of 36, the bubble goes to 67 + 18 - 22 = 63 and 427
    // - 8 - 18 = 401.
    const auto left = source->getX() + source->getWidth() * 0.5 - width * 0.5;
    valueBubble.setBounds (static_cast<int> (left), source->getY() - gap - height, width, height);
}

juce::String DovaAudioProcessorEditor::getValueText (int index) { return getParameterName (index); }

juce::String DovaAudioProcessorEditor::getParameterName (int index)
{
    return Parameter::exists (index) ? ParameterTable[index].name : "";
}

float DovaAudioProcessorEditor::getDefaultValue (int index)
{
    return Parameter::exists (index) ? ParameterTable[index].normalisedDefault() : 0.0f;
}

float DovaAudioProcessorEditor::getValue (int index)
{
    return Parameter::exists (index) ? audioProcessor.parameterValue (index) : 0.0f;
}

void DovaAudioProcessorEditor::updatePopupText()
{
    // The top of the range is 6.02 dB, but reads as a round 6.
    const auto decibels = std::min (gainToDecibels (outputGainFor (getValue (Parameter::output))), 6.0f);
    // Catches the -100 dB that stands for silence. A gain of 0.5 reads "-6.02".
    const auto number = decibels < -99.9f ? juce::String ("-inf") : juce::String (decibels, 2);

    valueBubble.setText (0.0f, number + " dB", {});
}

//==============================================================================
void DovaAudioProcessorEditor::timerCallback()
{
    // Comes first, since refreshMeter() hands on the look that is set here. The flush comes last,
    // to include the repaints that the other steps ask for.
    refreshControls();
    fadeBubble();
    refreshMeter();
    flushRepaintsUnderWine (*this);
}

void DovaAudioProcessorEditor::refreshControls()
{
    const auto previousLook = std::exchange (look, lookFor (getValue (Parameter::type)));

    // Read before the knob refreshes, so under automation the "Output" knob changes colour one step after the rest.
    const auto knobLook = lookFor (typeKnob.getValue());

    for (auto* control : std::initializer_list<EComponent*> { &typeKnob, &mainSlider, &bypassSwitch, &outputKnob })
        control->updateFromHost (false);

    outputKnob.colour = accentColour (knobLook);
    outputKnob.repaint();

    if (look != previousLook)
        backdrop.invalidate();

    // If only the knob lags behind the look, the cached picture is still right and is just copied
    // again.
    if (look != previousLook || look != knobLook)
        repaint();

    if (std::exchange (mainSlider.look, look) != look)
        mainSlider.repaint();
}

void DovaAudioProcessorEditor::fadeBubble()
{
    // A full fade takes 13 steps, or about 0.2 s. If the flag flips halfway, the fade turns round
    // from where it is.
    constexpr float step = 0.08f;

    valueBubble.alpha = std::clamp (valueBubble.alpha + (valueBubble.isShown ? step : -step), 0.0f, 1.0f);
    valueBubble.setAlpha (valueBubble.alpha);
}

void DovaAudioProcessorEditor::refreshMeter()
{
    const auto isBypassed = static_cast<double> (getValue (Parameter::bypass)) > switchThreshold;
    // A meter level of 0.5 already fills the display, and the power lifts quiet levels: 0.25
    // becomes 0.5, then about 0.57. Bypass gives 0, so the displays sink instead of vanishing.
    const auto level = isBypassed ? 0.0f : std::pow (std::min (1.0f, 2.0f * audioProcessor.getMeterLevel()), 0.8f);

    // Both displays rise at once and fall slowly, the ellipse more slowly than the bar.
    visuals.level = std::max (visuals.level * 0.95f, level);
    visuals.look = look;
    visuals.repaint();

    // From full level to silence, the bar is below half after 7 steps, about 0.11 s, and the
    // ellipse after 14, about 0.22 s.
    meterPin.level = std::max (static_cast<float> (static_cast<double> (meterPin.level) * 0.9), level);
    meterPin.look = look;
    meterPin.repaint();
}

} // namespace vesk
