/*
 * Turns the command line into help, an editor session, a demonstration or one processed file.
 * Failures travel as exceptions to main(), which prints them on one line and returns a failure
 * code. A signal only sets a flag: the progress callback turns it into an exception, and the
 * editor's polling turns it into the end of the message loop.
 */
#include "host/EditorWindow.h"
#include "host/Error.h"
#include "host/LoopPlayer.h"
#include "host/Options.h"
#include "host/Render.h"
#include "host/TestSignal.h"
#include "host/WavFile.h"
#include "processor/ParameterTable.h"

#include <chrono>
#include <csignal>
#include <iostream>

namespace vesk::host
{
namespace
{
// The type that a signal handler may write to.
volatile std::sig_atomic_t wasInterrupted = 0;

/** Lets the host unwind, and so remove a half-written file, where a signal would otherwise end it on the spot. */
void catchSignals()
{
    for (const auto signal : { SIGINT, SIGTERM })
        std::signal (signal, [] (int) { wasInterrupted = 1; });

#ifdef SIGXFSZ
    // Ignored, so a write beyond the file size limit fails with an error instead of ending the
    // process.
    std::signal (SIGXFSZ, SIG_IGN);
#endif
}

/** A percentage on one line of the terminal, which a file that is done within half a second never shows. */
class ProgressLine
{
public:
    ~ProgressLine()
    {
        if (isShowing)
            std::cout << std::endl;
    }

    void operator() (double fraction)
    {
        if (wasInterrupted != 0)
            throw Error ("interrupted");

        const auto now = std::chrono::steady_clock::now();

        // The closing 100% is printed only if the line has already appeared.
        if (now - lastShown > std::chrono::milliseconds (500) || (isShowing && fraction == 1.0))
        {
            std::cout << "\rProcessing: " << static_cast<int> (100.0 * fraction) << '%' << std::flush;
            lastShown = now;
            isShowing = true;
        }
    }

private:
    std::chrono::steady_clock::time_point lastShown = std::chrono::steady_clock::now();
    bool isShowing = false;
};

void processFile (const juce::File& input, const juce::File& output, const ParameterValues& values)
{
    ProgressLine progress;
    // By reference, since std::function would otherwise keep a copy with its own state.
    render (input, output, values, std::ref (progress));
}

juce::File inBuildFolder (const char* name)
{
    return juce::File::getCurrentWorkingDirectory()
        .getChildFile (juce::String::fromUTF8 (VESK_BUILD_FOLDER))
        .getChildFile (name);
}

juce::File makeTestSignal()
{
    const auto file = inBuildFolder ("demo-before.wav");
    writeTestSignal (file);
    return file;
}

/** The default amount is too discreet for a demonstration. */
ParameterValues forDemonstration (ParameterValues values)
{
    // Adds the amount only if the user gave none.
    values.try_emplace (Parameter::tavi, 0.7f);
    return values;
}

void writeDemonstration (const ParameterValues& values)
{
    const auto before = makeTestSignal();
    const auto after = inBuildFolder ("demo-after.wav");
    processFile (before, after, values);

    // at() throws if the amount is missing, so the values must have passed through
    // forDemonstration().
    std::cout << "Before:  " << before.getFullPathName() << '\n'
              << "After:   " << after.getFullPathName() << " (Tavi " << values.at (Parameter::tavi) << ")\n"
              << "Plug-in: " << builtModule().getFullPathName() << '\n';
}

void quitWhenClosed (const juce::Component& window)
{
    // Checks again every 100 ms by scheduling itself, so the window must outlive the message loop.
    if (window.isVisible() && wasInterrupted == 0)
        juce::Timer::callAfterDelay (100, [&window] { quitWhenClosed (window); });
    else
        juce::MessageManager::getInstance()->stopDispatchLoop();
}

void showEditor (const juce::File& input, const ParameterValues& values)
{
    const auto reader = openWav (input);
    EditorWindow::requireDisplay();

    const auto plugin = loadPlugin();
    activate (*plugin, reader->sampleRate, static_cast<int> (reader->numChannels));
    jumpTo (*plugin, values);

    const EditorWindow window (*plugin);
    // Declared last and so destroyed first: its thread has ended before the window, the plug-in
    // and the reader go.
    const LoopPlayer player (*reader, *plugin);

    quitWhenClosed (window);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    if (options.showHelp)
        std::cout << Options::usage;
    else if (options.showEditor && options.files.isEmpty())
        showEditor (makeTestSignal(), forDemonstration (options.values));
    else if (options.showEditor)
        showEditor (options.files[0], options.values);
    else if (options.files.isEmpty())
        writeDemonstration (forDemonstration (options.values));
    else
        processFile (options.files[0], options.files[1], options.values);
}
} // namespace
} // namespace vesk::host

int main (int argc, char** argv)
{
    // Must outlive all other use of JUCE, including the unwinding after an error.
    const juce::ScopedJuceInitialiser_GUI juce;
    vesk::host::catchSignals();

    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        vesk::host::run (vesk::host::Options::parse (arguments));
    }
    catch (const std::exception& error)
    {
        std::cerr << "vesk: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
