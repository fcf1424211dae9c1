/*
 * Opens the built module, reaches its VST3 factory through the exported GetPluginFactory and
 * creates objects straight from it. A missing factory, class or interface ends in
 * std::logic_error, and references are handed out in an IPtr that releases them.
 */
#pragma once

#include "host/HostedPlugin.h"

#include <pluginterfaces/base/ipluginbase.h>

namespace vesk::test
{

/** Another interface of a VST3 object. Throws if it has none such. */
template <typename Interface>
Steinberg::IPtr<Interface> as (Steinberg::FUnknown* object)
{
    Interface* found = nullptr;

    if (object->queryInterface (Interface::iid, reinterpret_cast<void**> (&found)) != Steinberg::kResultOk)
        throw std::logic_error ("no such interface");

    // queryInterface has already added a reference for the caller, so owned takes it over without
    // adding another.
    return Steinberg::owned (found);
}

/** The built module's own factory, for what JUCE's hosting hides or does only one way. */
class Factory
{
public:
    Factory()
    {
        const auto getFactory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));

        if (getFactory == nullptr)
            throw std::logic_error ("the module has no factory");

        factory = as<Steinberg::IPluginFactory2> (Steinberg::owned (getFactory()));
    }

    Steinberg::IPluginFactory2* operator->() const { return factory; }

    template <typename Interface>
    Steinberg::IPtr<Interface> create (int classIndex) const
    {
        Steinberg::PClassInfo info;
        factory->getClassInfo (classIndex, &info);

        Interface* created = nullptr;

        if (factory->createInstance (info.cid, Interface::iid, reinterpret_cast<void**> (&created))
            != Steinberg::kResultOk)
            throw std::logic_error ("no such class");

        return Steinberg::owned (created);
    }

private:
    // Members are destroyed in reverse order: the factory reference goes first, then the library
    // handle, and the plugin instance last. With factory declared above library, it would be
    // released after the handle had closed.
    const std::unique_ptr<juce::AudioPluginInstance> keepsModuleInitialised = host::loadPlugin();
    juce::DynamicLibrary library { VESK_LIBRARY_PATH };
    Steinberg::IPtr<Steinberg::IPluginFactory2> factory;
};

} // namespace vesk::test
