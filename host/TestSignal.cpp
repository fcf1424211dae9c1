/*
 * Synthesises a loop one step at a time in a single reused buffer, handing each step to the writer
 * before the next overwrites it. Time restarts at zero in each step, so no note rings into the
 * next. The closing finish() puts the file in place.
 */
#include "host/TestSignal.h"

#include "host/WavFile.h"

namespace vesk::host
{
namespace
{
constexpr int sampleRate = 48000;
constexpr int framesPerStep = sampleRate / 4; // eighth notes at 120 beats a minute
constexpr int numSteps = 16;
constexpr double level = 0.75; // leaves the effect room to add without clipping

// MIDI notes: a bar of A minor and a bar of F major.
constexpr int bassLine[numSteps] = { 33, 33, 45, 33, 33, 33, 43, 31, 29, 29, 41, 29, 29, 29, 31, 32 };
constexpr int arpeggio[numSteps] = { 69, 72, 76, 81, 79, 76, 72, 76, 65, 69, 72, 77, 76, 72, 69, 71 };

double sine (double cycles) { return std::sin (juce::MathConstants<double>::twoPi * cycles); }

double kick (double time)
{
    // The phase counts cycles, so its slope is the pitch: 48 + 90 * exp (-30 * time) Hz, falling
    // from 138 Hz towards 48.
    return sine (48.0 * time + 3.0 * (1.0 - std::exp (-30.0 * time))) * std::exp (-12.0 * time);
}

/** A plucked string, whose higher partials die away sooner. */
double pluck (int note, double time)
{
    const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
    double sum = 0.0;

    // The top note, 81, is 880 Hz, so its eighth partial is 7040 Hz, well below half the sample
    // rate: nothing aliases.
    for (int partial = 1; partial <= 8; ++partial)
        sum += sine (partial * hz * time) * std::exp (-4.0 * partial * time) / partial;

    return sum;
}
} // namespace

void writeTestSignal (const juce::File& file)
{
    WavWriter writer (file, sampleRate, 2);
    juce::AudioBuffer<float> audio (2, framesPerStep);
    // The fixed seed repeats the same noise on every run.
    juce::Random random (1);

    for (int step = 0; step < numSteps; ++step)
    {
        for (int frame = 0; frame < framesPerStep; ++frame)
        {
            const auto time = static_cast<double> (frame) / sampleRate;
            const auto centre = 0.15 * pluck (bassLine[step], time) + (step % 2 == 0 ? 0.35 * kick (time) : 0.0);
            const auto melody = pluck (arpeggio[step], time);
            const auto snareOrHiHat = step % 4 == 2 ? 0.4 * std::exp (-22.0 * time) : 0.12 * std::exp (-70.0 * time);

            for (int channel = 0; channel < 2; ++channel)
            {
                const auto pan = step % 2 == channel ? 0.14 : 0.06;
                const auto sample = centre + pan * melody + snareOrHiHat * (random.nextDouble() - 0.5);
                audio.setSample (channel, frame, static_cast<float> (level * sample));
            }
        }

        // Notes still sound when a step ends after 0.25 s. Fading its last 480 frames prevents a
        // click.
        constexpr int fadeLength = sampleRate / 100;
        audio.applyGainRamp (framesPerStep - fadeLength, fadeLength, 1.0f, 0.0f);
        writer.write (audio, 0, framesPerStep);
    }

    writer.finish();
}

} // namespace vesk::host
