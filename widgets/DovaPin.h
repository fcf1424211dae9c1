#pragma once

#include "widgets/Look.h"
#include "widgets/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vesk
{

/** The meter bar, drawn over a picture that holds its track and joins it to the ellipse. */
class DovaPin final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    // The owner repaints after changing these.
    float level = 0.0f; // 0..1
    int look = veskLook;
    bool isHorizontal = false; // the bar grows to the right, otherwise downwards

private:
    // By look, then vertical and horizontal.
    const juce::Image pinImages[2][2] = { { loadImage ("pip_vert_vesk"), loadImage ("pip_horiz_vesk") },
                                          { loadImage ("pip_vert_quelmar"), loadImage ("pip_horiz_quelmar") } };
};

} // namespace vesk
