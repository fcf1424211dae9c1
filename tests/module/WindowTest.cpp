/*
 * Opens the plugin's editor on a real display, drives the system pointer and reads pixels back
 * from the screen. One test drags a control and follows the gesture to the host; the other changes
 * the scale of a bare view and checks its size and edges. Painting and input arrive through the
 * message loop, so the steps wait in runMessagesUntil rather than check at once.
 */
#include "host/EditorWindow.h"
#include "host/HostedPlugin.h"
#include "tests/module/MessageLoop.h"
#include "tests/module/ViewHost.h"
#include "tests/support/HostListener.h"
#include "tests/support/Pixels.h"
#include "tests/support/Subject.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <X11/Xutil.h>
#endif

namespace vesk::test
{
namespace
{
// The system's own screen and pointer, so that the test meets the editor as a user does.
#if JUCE_WINDOWS
juce::Colour screenColourAt (juce::Point<int> place)
{
    const auto screen = GetDC (nullptr);
    const auto colour = GetPixel (screen, place.x, place.y);
    ReleaseDC (nullptr, screen);
    return { GetRValue (colour), GetGValue (colour), GetBValue (colour) };
}

// The added 32768 aims at the middle of a pixel, so that rounding down stays inside it. On a
// screen 1920 wide, pixel 331 becomes 11315, which maps back to 331.49; without the half it would
// be 11298, which maps back to just under 331.
void movePointerTo (juce::Point<int> place)
{
    // Absolute positions are in 65536ths of the screen.
    const auto scaled = [] (int pixels, int metric)
    { return static_cast<DWORD> ((pixels * 65536 + 32768) / GetSystemMetrics (metric)); };

    mouse_event (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scaled (place.x, SM_CXSCREEN), scaled (place.y, SM_CYSCREEN),
                 0, 0);
}

void setButton (bool isDown) { mouse_event (isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
#else
juce::Colour screenColourAt (juce::Point<int> place)
{
    auto* display = XOpenDisplay (nullptr);
    auto* image = XGetImage (display, XDefaultRootWindow (display), place.x, place.y, 1, 1, XAllPlanes(), ZPixmap);
    const auto rgb = static_cast<juce::uint32> (XGetPixel (image, 0, 0));
    XDestroyImage (image);
    XCloseDisplay (display);
    // The pixel may lack an alpha of its own, and comparisons through getARGB need an opaque
    // colour.
    return juce::Colour (rgb).withAlpha (1.0f);
}

// A failed ASSERT leaves this function, not the test that called it.
void xdotool (const juce::String& command) { ASSERT_EQ (std::system (("xdotool " + command).toRawUTF8()), 0); }

void movePointerTo (juce::Point<int> place)
{
    xdotool ("mousemove " + juce::String (place.x) + " " + juce::String (place.y));
}
void setButton (bool isDown) { xdotool (isDown ? "mousedown 1" : "mouseup 1"); }
#endif

/** Whether the corners and the middle of each side are as light as the background. */
bool showsLightEdges (juce::Rectangle<int> area)
{
    // The right and bottom edges are exclusive: a width of 414 gives x = 0, 207 and 413.
    for (const auto x : { area.getX(), area.getCentreX(), area.getRight() - 1 })
        for (const auto y : { area.getY(), area.getCentreY(), area.getBottom() - 1 })
            if (juce::Point (x, y) != area.getCentre() && screenColourAt ({ x, y }).getBrightness() < 0.85f)
                return false;

    return true;
}
} // namespace

TEST (HostedEditor, ARealPointersDragReachesTheHostAsOneGesture)
{
    host::EditorWindow::requireDisplay();

    // These are destroyed in reverse, so the window closes and the listener goes before the plugin
    // does.
    const auto plugin = host::loadPlugin();
    const HostListener listener (*plugin);
    const host::EditorWindow window (*plugin);

    auto& editor = *plugin->getActiveEditor();
    EXPECT_EQ (editor.getLocalBounds().toString(), "0 0 414 528");

    const auto thumb = editor.localPointToGlobal (juce::Point (331, 345));
    const auto showsThumbAt = [] (juce::Point<int> place) { return screenColourAt (place).getARGB() == warm; };
    ASSERT_TRUE (runMessagesUntil ([&] { return showsThumbAt (thumb); }));

    auto* tavi = plugin->getParameters()[Parameter::tavi];

    movePointerTo (thumb);
    ASSERT_TRUE (runMessagesUntil ([&] { return juce::Desktop::getMousePosition() == thumb; }));

    setButton (true);
    ASSERT_TRUE (runMessagesUntil ([&] { return listener.heard() == "begin 0"; }));

    for (const auto pixels : { 20, 50, 90 })
    {
        // Distances count from where the drag began, at the default of 0.1, and 173 pixels span
        // the whole range: 50 pixels up give 0.1 + 0.289 = 0.389.
        const auto expected = 0.1f + static_cast<float> (pixels) / 173.0f;
        movePointerTo (thumb.translated (0, -pixels));
        ASSERT_TRUE (runMessagesUntil ([&] { return std::abs (tavi->getValue() - expected) < 1e-5f; })) << pixels;
    }

    setButton (false);
    ASSERT_TRUE (runMessagesUntil ([&] { return listener.heard().endsWith ("end 0"); }));
    EXPECT_EQ (listener.heard(), "begin 0, change 0, end 0");

    // The editor's timer runs in the host's loop, too: automation moves the thumb back.
    ASSERT_TRUE (runMessagesUntil ([&] { return ! showsThumbAt (thumb); }));
    // Sets the value from the host's side. 0.1 brings the thumb back to the pixel where the drag
    // began.
    tavi->setValue (0.1f);
    ASSERT_TRUE (runMessagesUntil ([&] { return showsThumbAt (thumb); }));
}

TEST (HostedEditor, AtAnyScaleItKeepsItsSizeAndItsBackgroundReachesTheEdges)
{
    host::EditorWindow::requireDisplay();

    // As when a window moves between screens. The first scale comes before the window opens.
    const struct
    {
        float scale;
        // Sizes are 414 by 528 times the scale, rounded up: 1.1 gives 455.4 by 580.8, so 456 by
        // 581.
        int width, height;
    } steps[] = { { 1.5f, 621, 792 },  { 1.25f, 518, 660 }, { 1.5f, 621, 792 }, { 1.75f, 725, 924 },
                  { 2.0f, 828, 1056 }, { 1.25f, 518, 660 }, { 1.1f, 456, 581 }, { 1.0f, 414, 528 } };

    for (const auto confirms : { ViewHost::Confirms::atOnce, ViewHost::Confirms::later })
    {
        ViewHost host (confirms);

        for (const auto& step : steps)
        {
            SCOPED_TRACE (testing::Message() << step.scale << (confirms == ViewHost::Confirms::later ? ", later" : ""));
            host.setScale (step.scale);

            // The address tells the first step from the later one with the same scale.
            if (&step == steps)
                host.open();

            // Until the "Output" knob shows at its new place, the screen holds the painting of the last step.
            const auto knob = (juce::Point (85.0f, 445.0f) * step.scale).toInt();
            ASSERT_TRUE (runMessagesUntil ([&] { return screenColourAt (knob).getARGB() == warm; }));

            const juce::Rectangle area (step.width, step.height);
            ASSERT_TRUE (runMessagesUntil ([&] { return showsLightEdges (area); }));
            // Light pixels alone would not reveal a view larger than expected.
            ASSERT_EQ (host.viewArea().toString(), area.toString());
            ASSERT_EQ (host.windowArea().toString(), area.toString());
        }
    }
}

} // namespace vesk::test
