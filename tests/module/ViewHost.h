/*
 * Plays the host for the module's editor view. The constructor creates component and controller
 * from the factory, connects them and makes the view; setScale may come before open, which puts
 * the window on the desktop and attaches the view. When the view asks for a new size through
 * resizeView, the window takes it first and the view then hears it back in onSize. On Linux the
 * view's file descriptors are served by JUCE's message loop, so a test has to keep that loop
 * running.
 */
#pragma once

#include "tests/module/Factory.h"

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

namespace vesk::test
{

/** Holds the module's view in a window at the screen's corner, and gives it the size that it asks for. */
class ViewHost final :
#if JUCE_LINUX
    private Steinberg::Linux::IRunLoop,
#endif
    private Steinberg::IPlugFrame
{
public:
    /** When the host confirms a new size with onSize: inside resizeView, or from its message loop. */
    enum class Confirms
    {
        atOnce,
        later
    };

    explicit ViewHost (Confirms when) : confirms (when)
    {
        // Connecting comes first, so that the controller has met its component when it makes the
        // view.
        const auto componentEnd = as<Steinberg::Vst::IConnectionPoint> (component);
        controllerEnd->connect (componentEnd);

        view = Steinberg::owned (controller->createView (Steinberg::Vst::ViewType::kEditor));
        view->setFrame (this);
    }

    ~ViewHost()
    {
        // Undoes the setup backwards: the view is detached and released while its controller is
        // still alive.
        view->removed();
        view = nullptr;
        controllerEnd->disconnect (as<Steinberg::Vst::IConnectionPoint> (component));
        controller->terminate();
    }

    void open()
    {
        window.setOpaque (true);
        // The view's area starts at 0, 0, so the tests can use view coordinates as screen
        // coordinates.
        window.setBounds (viewArea());
        // The native handle that attached needs exists from here on.
        window.addToDesktop (0);
        window.setVisible (true);

#if JUCE_WINDOWS
        view->attached (window.getWindowHandle(), Steinberg::kPlatformTypeHWND);
#else
        view->attached (window.getWindowHandle(), Steinberg::kPlatformTypeX11EmbedWindowID);
#endif
    }

    void setScale (float scale) { as<Steinberg::IPlugViewContentScaleSupport> (view)->setContentScaleFactor (scale); }

    juce::Rectangle<int> windowArea() const { return window.getBounds(); }

    juce::Rectangle<int> viewArea() const
    {
        Steinberg::ViewRect size;
        view->getSize (&size);
        return { size.getWidth(), size.getHeight() };
    }

private:
    using Result = Steinberg::tresult;

    Result PLUGIN_API resizeView (Steinberg::IPlugView*, Steinberg::ViewRect* size) override
    {
        window.setSize (size->getWidth(), size->getHeight());

        // A queued confirmation can outlive both the size pointer and the host. It therefore
        // carries a copy of the size, and checks the window, which dies with the host, before it
        // touches the view.
        auto confirm = [this, alive = juce::Component::SafePointer (&window), newSize = *size]() mutable
        {
            if (alive != nullptr)
                view->onSize (&newSize);
        };

        if (confirms == Confirms::atOnce)
            confirm();
        else
            juce::MessageManager::callAsync (confirm);

        return Steinberg::kResultOk;
    }

    Result PLUGIN_API queryInterface ([[maybe_unused]] const Steinberg::TUID id, void** object) override
    {
#if JUCE_LINUX
        // The view can find its run loop by asking its frame for this interface.
        QUERY_INTERFACE (id, object, IRunLoop::iid, IRunLoop)
#endif
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // The test owns the host, and so nothing counts its references.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

#if JUCE_LINUX
    // On Linux the host waits for the view's events. The view has one handler for them all, and its own timers.
    Result PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler* handler, int descriptor) override
    {
        juce::LinuxEventLoop::registerFdCallback (descriptor, [handler] (int ready) { handler->onFDIsSet (ready); });
        descriptors.push_back (descriptor);
        return Steinberg::kResultOk;
    }

    Result PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler*) override
    {
        // The exchange leaves the list empty, so a second call removes nothing.
        for (const auto descriptor : std::exchange (descriptors, {}))
            juce::LinuxEventLoop::unregisterFdCallback (descriptor);

        return Steinberg::kResultOk;
    }

    Result PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler*, Steinberg::Linux::TimerInterval) override
    {
        return Steinberg::kNotImplemented;
    }

    Result PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler*) override { return Steinberg::kNotImplemented; }

    std::vector<int> descriptors;
#endif

    const Confirms confirms;
    // The objects below are made by the factory, so it is declared before them and outlives them.
    const Factory factory;
    const Steinberg::IPtr<Steinberg::Vst::IComponent> component = factory.create<Steinberg::Vst::IComponent> (0);
    const Steinberg::IPtr<Steinberg::Vst::IEditController> controller =
        factory.create<Steinberg::Vst::IEditController> (1);
    const Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> controllerEnd =
        as<Steinberg::Vst::IConnectionPoint> (controller);

    juce::Component window;
    Steinberg::IPtr<Steinberg::IPlugView> view;
};

} // namespace vesk::test
