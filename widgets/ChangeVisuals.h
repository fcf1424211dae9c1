#pragma once

#include "widgets/Look.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vesk
{

/** A disc that breathes with the level: it flattens and spreads, while the edge that meets the meter stays put. */
class ChangeVisuals final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    // The owner repaints after changing these.
    bool isHorizontal = false; // the fixed edge is the right one, otherwise the bottom
    int look = veskLook;
    float level = 0.0f; // 0..1
};

} // namespace vesk
