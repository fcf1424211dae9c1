#pragma once

#include "widgets/EComponent.h"

#include <vector>

namespace vesk
{

/** A switch with one picture per state. With two states a click toggles; with more, it picks the column under it.

    State k of n stands for the value k / n, so a two-state switch sends 0 and 0.5. It works while disabled, too.
*/
class HBMultiSwitch final : public EComponent
{
public:
    /** Call once, with a picture's base name for each state. */
    void setup (int index, const juce::StringArray& pictureNames, int numberOfStates, HBUICallback* owner);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    int stateAt (float proportion) const;
    int stateAfterClickAt (int x) const;

    int numStates = 0;
    std::vector<juce::Image> images;
};

} // namespace vesk
