/*
 * Reads the arguments from left to right into files, flags and parameter values, then checks that
 * the number of files suits the mode. Whatever does not fit throws an Error.
 */
#include "host/Options.h"

#include "host/Error.h"
#include "processor/ParameterTable.h"

#include <charconv>

namespace vesk::host
{
namespace
{
// Options follow the parameter table: a parameter named "Output" answers to "--output".
int parameterFor (const juce::String& option)
{
    for (const auto& info : ParameterTable)
        if (option == "--" + juce::String (info.name).toLowerCase())
            return info.index;

    throw Error ("unknown option " + option + " (try --help)");
}

float valueFor (const juce::String& option, const std::string& text)
{
    float value = 0.0f;
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars (text.data(), end, value);

    // The whole text must be a number, so "0.5x" and an empty text are refused. So is "nan", which
    // fails both comparisons.
    if (error == std::errc() && stop == end && value >= 0.0f && value <= 1.0f)
        return value;

    throw Error (option + " takes a value from 0 to 1, not " + juce::String (text).quoted());
}
} // namespace

const char* const Options::usage =
    "scripts/run [SETTINGS]                    write a test signal before and after the effect\n"
    "scripts/run IN.wav OUT.wav [SETTINGS]     process a mono or stereo file\n"
    "scripts/run --editor [IN.wav] [SETTINGS]  open the editor, while the file or the test signal loops unheard\n"
    "\n"
    "SETTINGS, each from 0 to 1: --tavi X  --type X  --bypass X  --output X\n";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        if (argument == "--help")
            options.showHelp = true;
        else if (argument == "--editor")
            options.showEditor = true;
        else if (! argument.startsWithChar ('-'))
            options.files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
        else
        {
            const auto parameter = parameterFor (argument);
            // Takes the next argument as the value, even if it starts with a dash. After the last
            // argument JUCE returns an empty string, which valueFor() refuses. If an option is
            // repeated, the last value wins.
            options.values[parameter] = valueFor (argument, arguments[++i].toStdString());
        }
    }

    if (options.showEditor && options.files.size() > 1)
        throw Error ("--editor takes one file at most (try --help)");

    // The host relies on this when it takes the second file without looking.
    if (! options.showEditor && ! options.files.isEmpty() && options.files.size() != 2)
        throw Error ("give an input file and an output file, or neither (try --help)");

    return options;
}

} // namespace vesk::host
