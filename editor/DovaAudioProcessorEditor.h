#pragma once

#include "editor/BackdropCache.h"
#include "processor/DovaAudioProcessor.h"
#include "widgets/ChangeVisuals.h"
#include "widgets/DovaPin.h"
#include "widgets/DovaSlider.h"
#include "widgets/HBChangeView.h"
#include "widgets/HBImageKnob.h"
#include "widgets/HBImageKnob2.h"
#include "widgets/HBMultiSwitch.h"

namespace vesk
{

/** The plug-in's window.

    Values flow one way in each direction. The controls report what the user does, and the editor passes that to the
    host; every 16 ms the controls pull the host's values, and report nothing. Everything runs on the message thread.
*/
class DovaAudioProcessorEditor final : public juce::AudioProcessorEditor, public HBUICallback, public juce::Timer
{
public:
    explicit DovaAudioProcessorEditor (DovaAudioProcessor&);
    ~DovaAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** One refresh step: the look, the controls, the bubble's fade and the meter. */
    void timerCallback() override;

    // An index that is no Parameter does nothing, and answers 0 or an empty text.
    void valueChanged (EComponent* source, int index, float value) override;
    void showPopup (EComponent* source, int index, juce::Point<int> anchor) override;
    juce::String getValueText (int index) override;
    juce::String getParameterName (int index) override;
    float getDefaultValue (int index) override;
    float getValue (int index) override;
    void beginGesture (EComponent* source, int index) override;
    void endGesture (EComponent* source, int index) override;

private:
    void loadBackgrounds();
    void addControl (EComponent&, int index);
    void addVersionLabel();
    void paintBackdrop (juce::Graphics&) const;

    juce::AudioProcessorParameter* findParameter (int index) const;
    void updatePopupText();

    void refreshControls();
    void fadeBubble();
    void refreshMeter();

    int look = veskLook;

    HBChangeView valueBubble;
    ChangeVisuals visuals;
    HBMultiSwitch bypassSwitch;
    juce::Label versionLabel;
    DovaPin meterPin;
    DovaSlider mainSlider;

    juce::Image backgroundVesk, backgroundVeskHoriz, backgroundQuelmar, backgroundQuelmarHoriz;
    const juce::Image makerLogo = loadImage ("logo_tessav");
    const juce::Image logoVesk = loadImage ("logo_vesk"), logoQuelmar = loadImage ("logo_quelmar");
    const juce::Image gradeVert = loadImage ("grade_vert"), gradeHoriz = loadImage ("grade_horiz");
    BackdropCache backdrop;

    HBImageKnob typeKnob;
    HBImageKnob2 outputKnob;

    DovaAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DovaAudioProcessorEditor)
};

} // namespace vesk
