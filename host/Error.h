#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace vesk::host
{

/** Something that the user can put right, told in one line. */
struct Error : std::runtime_error
{
    explicit Error (const juce::String& message) : runtime_error (message.toStdString()) {}
    Error (const juce::File& file, const juce::String& problem) : Error (file.getFullPathName() + " " + problem) {}
};

} // namespace vesk::host
