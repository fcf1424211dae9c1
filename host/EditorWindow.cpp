#include "host/EditorWindow.h"

#include "host/Error.h"

#if JUCE_LINUX
    #include <X11/Xlib.h>
#endif

namespace vesk::host
{

void EditorWindow::requireDisplay()
{
    if (juce::Desktop::getInstance().isHeadless())
        throw Error ("there is no display to show the editor on");

#if JUCE_LINUX
    // Without a window manager JUCE causes harmless BadAtom errors, and Xlib's own handler would exit on the first.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
#endif
}

EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (plugin.createEditorIfNeeded(), true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

} // namespace vesk::host
