/*
 * Drives the controls with simulated pointer events and compares what they tell their owner, as
 * one string of events in order. Owned holds a control, acts as its callback and logs the calls;
 * reading the log empties it, so a check covers what happened since the one before. The typed
 * tests put the round knob and the slider through the same claims, and the rest cover the base
 * class, the two-state knob and the switch.
 */
#include "tests/support/Widgets.h"
#include "widgets/DovaSlider.h"
#include "widgets/HBImageKnob.h"
#include "widgets/HBImageKnob2.h"
#include "widgets/HBMultiSwitch.h"

#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
/** Owns one control, and writes down what it says. */
template <typename Widget>
struct Owned final : HBUICallback
{
    // Not 0, so that a control that reports a default index instead of its own is caught.
    static constexpr int ownIndex = 2;

    Owned (int width, int height, float value)
    {
        control.setSize (width, height);
        control.setParamIndex (ownIndex);
        control.setCallback (this);
        control.setValue (value);
    }

    /** Since the last call. */
    std::string heard() { return std::exchange (events, {}).joinIntoString (" ").toStdString(); }

    void note (EComponent* source, int index, const juce::String& event)
    {
        EXPECT_EQ (source, &control);
        EXPECT_EQ (index, ownIndex);
        events.add (event);
    }

    void valueChanged (EComponent* source, int index, float value) override
    {
        // The control must hold the new value before it reports it.
        EXPECT_EQ (value, control.getValue());
        note (source, index, juce::String::formatted ("%.4g", static_cast<double> (value)));
    }

    void mouseEntered (EComponent* source, int index) override { note (source, index, "enter"); }
    void mouseExited (EComponent* source, int index) override { note (source, index, "exit"); }
    void showPopup (EComponent* source, int index, juce::Point<int>) override { note (source, index, "show"); }
    void hidePopup (EComponent* source, int index) override { note (source, index, "hide"); }
    void beginGesture (EComponent* source, int index) override { note (source, index, "begin"); }
    void endGesture (EComponent* source, int index) override { note (source, index, "end"); }
    // The default 0.25 and the host's 0.75 differ from the starting values used here, so a value
    // in the log tells where it came from.
    float getDefaultValue (int index) override { return index == ownIndex ? 0.25f : 0.0f; }
    float getValue (int index) override { return index == ownIndex ? 0.75f : 0.0f; }

    Widget control;
    juce::StringArray events;
};

template <typename Widget>
struct Continuous : testing::Test
{
    Owned<Widget> owner { 100, 100, 0.5f };
    Widget& control = owner.control;
};

using ContinuousWidgets = testing::Types<HBImageKnob2, DovaSlider>;
TYPED_TEST_SUITE (Continuous, ContinuousWidgets, );

void doEverythingTo (juce::Component& control)
{
    // Mouse calls the handlers directly, so ignoring input while disabled is up to the control
    // itself.
    Mouse (control).enter().press().dragBy (0, -20).release().doubleClick().wheel (1.0f).exit();
}
} // namespace

TEST (Control, PullsTheHostsValueAndEchoesItOnlyWhenAsked)
{
    Owned<EComponent> owner (10, 10, 0.0f);
    auto& spy = RepaintSpy::on (owner.control);

    EXPECT_TRUE (owner.control.updateFromHost (false));
    EXPECT_EQ (owner.control.getValue(), 0.75f);
    EXPECT_TRUE (spy.sawRepaint());

    // The control already holds 0.75, so there is no change to report, although an echo is asked
    // for.
    EXPECT_FALSE (owner.control.updateFromHost (true));
    // With false as the second argument the value changes without a repaint. It also makes the
    // next pull a change again, from 0 to 0.75.
    owner.control.setValue (0.0f, false);
    EXPECT_FALSE (spy.sawRepaint());
    EXPECT_EQ (owner.heard(), "");

    EXPECT_TRUE (owner.control.updateFromHost (true));
    EXPECT_EQ (owner.heard(), "0.75");

    EXPECT_FALSE (EComponent().updateFromHost (true)) << "without a callback";
}

TYPED_TEST (Continuous, ADragIsOneGestureThatKeepsNoReserveBeyondTheEnds)
{
    Mouse mouse (this->control);
    // Both moves overshoot, so the value stops at 1 and then at 0.
    mouse.enter().press().dragBy (0, -500).dragBy (0, 900);
    EXPECT_EQ (this->owner.heard(), "enter begin show 1 0");

    auto& spy = RepaintSpy::on (this->control);
    // If the overshoot were remembered, the pointer would first have to travel back over it, and
    // one pixel up would leave the value at 0.
    mouse.dragBy (0, -1);
    EXPECT_GT (this->control.getValue(), 0.0f);
    EXPECT_TRUE (spy.sawRepaint());

    this->owner.heard();
    mouse.release().exit();
    EXPECT_EQ (this->owner.heard(), "hide end exit");
}

TYPED_TEST (Continuous, TheWheelStepsWithoutAGestureAndFinerWithAlt)
{
    // A turn of 0.5 adds 0.1, and with Alt a turn of -0.5 takes off a tenth of that, 0.01. The
    // large turns stop at the ends.
    Mouse (this->control).wheel (0.5f).holdAlt().wheel (-0.5f).holdAlt (false).wheel (5).wheel (-9);
    EXPECT_EQ (this->owner.heard(), "0.6 0.59 1 0");
}

TYPED_TEST (Continuous, ADoubleClickReturnsToTheDefaultInAGestureOfItsOwn)
{
    Mouse (this->control).doubleClick();
    EXPECT_EQ (this->owner.heard(), "begin show 0.25 hide end");
}

TYPED_TEST (Continuous, DisabledItReportsOnlyThePointerComingAndGoing)
{
    this->control.setEnabled (false);
    doEverythingTo (this->control);

    EXPECT_EQ (this->owner.heard(), "enter exit");
    EXPECT_EQ (this->control.getValue(), 0.5f);
}

TYPED_TEST (Continuous, WithoutAnOwnerItStillMovesButHasNoDefault)
{
    this->control.setCallback (nullptr);
    doEverythingTo (this->control);

    // The bound needs both moves: the wheel alone would add about 0.2 to 0.5 and reach 0.7. A
    // double click that fell back to some low default would miss it too.
    EXPECT_GT (this->control.getValue(), 0.75f);
}

TEST (RoundKnob, TurnsWithAVerticalDragScaledByItsHeightOrSixtyPixels)
{
    Owned<HBImageKnob2> small (36, 36, 0.5f), tall (36, 90, 0.5f);

    // At a height of 36 the minimum of 60 applies and ten pixels are worth 0.075, or 0.0075 with
    // Alt. At 90 they are worth 0.05, less by the ratio 60 to 90. The sideways move reports the
    // value unchanged.
    Mouse (small.control).press().dragBy (0, -10).dragBy (30, 0).holdAlt().dragBy (0, -10);
    EXPECT_EQ (small.heard(), "begin show 0.575 0.575 0.5825");

    Mouse (tall.control).press().dragBy (0, 10);
    EXPECT_EQ (tall.heard(), "begin show 0.45");
}

TEST (Slider, FollowsOnlyMovementAlongItsTrack)
{
    Owned<DovaSlider> vertical (61, 200, 0.5f), horizontal (200, 61, 0.5f), stubby (61, 30, 0.5f);
    horizontal.control.isHorizontal = true;

    Mouse (vertical.control).press().dragBy (0, -10).dragBy (30, 0).holdAlt().dragBy (0, 10);
    EXPECT_EQ (vertical.heard(), "begin show 0.55 0.55 0.545");

    Mouse (horizontal.control).press().dragBy (10, 0).dragBy (0, 30).holdAlt().dragBy (-10, 0);
    EXPECT_EQ (horizontal.heard(), "begin show 0.55 0.55 0.545");

    // Ten pixels on a track of 200 are worth 0.05. This one is 30 long but counts as 60, so six
    // pixels are worth 0.1.
    Mouse (stubby.control).press().dragBy (0, -6);
    EXPECT_EQ (stubby.heard(), "begin show 0.6");
}

TEST (TwoStateKnob, AClickFlipsItAndADragSnapsToTheNearerEndAtTheRelease)
{
    // Without a drag, or with one of just two pixels, the knob flips, and 0.5 still counts as the
    // lower state. From three pixels on it is a drag, whose halfway point lies between 40 and 41
    // pixels. In the last case the value stops at 1 after 200 pixels, so 45 back down are enough
    // to end at 0, though the pointer is still 155 above its start.
    const struct
    {
        float from;
        std::vector<int> pixelsUp;
        const char* to;
    } cases[] = {
        { 0, {}, "1" },     { 1, {}, "0" },      { 0.5f, {}, "1" },        { 0.7f, {}, "0" },
        { 0, { 2 }, "1" },  { 0, { 3 }, "0" },   { 0, { 40 }, "0" },       { 0, { 41 }, "1" },
        { 1, { 50 }, "0" }, { 1, { -20 }, "1" }, { 0, { 200, -10 }, "1" }, { 0, { 200, -45 }, "0" },
    };

    for (const auto& c : cases)
    {
        Owned<HBImageKnob> owner (120, 51, c.from);
        Mouse mouse (owner.control);
        mouse.press();
        // Installed after the press, so that only repaints caused by the drag count in the first
        // check.
        auto& spy = RepaintSpy::on (owner.control);

        for (const auto pixels : c.pixelsUp)
            mouse.dragBy (0, -pixels);

        // The value goes unreported during the drag; it comes with the release, ahead of hide and
        // end.
        EXPECT_EQ (owner.heard(), "begin show");
        EXPECT_EQ (spy.sawRepaint(), ! c.pixelsUp.empty());

        mouse.release();
        EXPECT_TRUE (spy.sawRepaint());
        EXPECT_EQ (owner.heard(), c.to + std::string (" hide end")) << c.from << testing::PrintToString (c.pixelsUp);
    }
}

TEST (TwoStateKnob, DisabledItReportsOnlyThePointerComingAndGoing)
{
    Owned<HBImageKnob> owner (120, 51, 0.0f);
    owner.control.setEnabled (false);
    doEverythingTo (owner.control);

    EXPECT_EQ (owner.heard(), "enter exit");
}

TEST (Switch, AReleaseInsidePicksTheOtherStateOrTheColumnUnderIt)
{
    // A state's value is its index divided by the number of states, so the second of three is
    // 0.3333. The control is 90 by 30, which puts x = 90 and y = 30 just outside. Three states
    // make columns 30 wide: x = 45 falls in the second, and x = 10 in the first, which is already
    // chosen and so reports nothing.
    const struct
    {
        int numStates;
        float from;
        juce::Point<int> releasedAt;
        const char* heard;
    } cases[] = {
        { 2, 0, { 0, 0 }, "begin 0.5 end" },
        { 2, 0.3f, { 89, 29 }, "begin 0.5 end" },
        { 2, 0.5f, { 80, 5 }, "begin 0 end" },
        { 2, 1, { 5, 5 }, "begin 0 end" },
        { 2, 0, { 90, 5 }, "" },
        { 2, 0, { 5, 30 }, "" },
        { 2, 0, { -1, 5 }, "" },
        { 3, 0, { 10, 5 }, "" },
        { 3, 0, { 45, 5 }, "begin 0.3333 end" },
        { 3, 0, { 89, 5 }, "begin 0.6667 end" },
    };

    for (const auto& c : cases)
    {
        Owned<HBMultiSwitch> owner (90, 30, c.from);
        owner.control.setup (owner.ownIndex, { "missing", "missing", "missing" }, c.numStates, &owner);
        // The expected clicks are reported even though the switch is disabled.
        owner.control.setEnabled (false);

        // Starting at the origin makes the drag distance equal to the place of release.
        Mouse (owner.control, {}).enter().press().dragBy (c.releasedAt.x, c.releasedAt.y).release();
        EXPECT_EQ (owner.heard(), c.heard) << c.from << " of " << c.numStates << " at " << c.releasedAt.toString();
    }
}

TEST (Switch, WithoutAnOwnerAClickChangesNothing)
{
    HBMultiSwitch control;
    control.setSize (24, 24);
    control.setup (0, { "missing", "missing" }, 2, nullptr);
    Mouse (control).click();

    // Unlike the knob and slider above, the switch does not move without an owner.
    EXPECT_EQ (control.getValue(), 0.0f);
}

} // namespace vesk::test
