#pragma once

#include "host/HostedPlugin.h"

namespace vesk::host
{

struct Options
{
    /** Reads the arguments that follow the program's name, or throws an Error. */
    static Options parse (const juce::StringArray& arguments);

    static const char* const usage;

    juce::Array<juce::File> files;
    ParameterValues values;
    bool showEditor = false, showHelp = false;
};

} // namespace vesk::host
