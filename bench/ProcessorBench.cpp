#include "processor/DovaAudioProcessor.h"
#include "tests/support/Audio.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace vesk::bench
{
namespace
{
constexpr int blockSize = 512;

// Long enough that the branch predictor can't learn the signal.
constexpr int numBlocks = 64;

struct Case
{
    float type = 0.0f;
    bool amountMoves = false;
    bool isSilent = false;
};

template <typename Function>
double nanosecondsFor (Function function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::nano> (std::chrono::steady_clock::now() - start).count();
}

/** What two shapers on four bands of two channels can't do without: 16 calls of powf per frame. */
void runFloor (const test::Audio& magnitudes, int start)
{
    float exponents[] = { 0.986f, 0.979f, 0.958f, 0.93f, 0.972f, 0.979f, 0.986f, 0.979f };
    benchmark::DoNotOptimize (exponents);

    const auto* left = magnitudes.getReadPointer (0, start);
    const auto* right = magnitudes.getReadPointer (1, start);

    for (int i = 0; i < blockSize; ++i)
        for (const auto exponent : exponents)
        {
            benchmark::DoNotOptimize (std::pow (left[i], exponent));
            benchmark::DoNotOptimize (std::pow (right[i], exponent));
        }
}

/** Times a block and its floor by turns, so that their ratio holds on a machine whose speed wanders. */
void stereoBlock (benchmark::State& state, Case settings)
{
    DovaAudioProcessor processor;
    processor.prepareToPlay (48000.0, blockSize);
    test::apply ({ .tavi = 0.7f, .type = settings.type }, processor);

    auto input = test::noise (2, numBlocks * blockSize), magnitudes = input;

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::abs (magnitudes.getWritePointer (channel), input.getReadPointer (channel),
                                          input.getNumSamples());

    // Silence follows a signal, so that states decaying towards zero would show their cost.
    test::process (processor, input);

    if (settings.isSilent)
        input.clear();

    juce::MidiBuffer midi;
    double processorTime = 0.0, floorTime = 0.0;
    int count = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto start = (count++ % numBlocks) * blockSize;
        auto block = test::slice (input, start, blockSize);

        if (settings.amountMoves)
            processor.getParameters()[Parameter::tavi]->setValue (count % 2 == 0 ? 0.65f : 0.75f);

        const auto blockTime = nanosecondsFor ([&] { processor.processBlock (block, midi); });
        state.SetIterationTime (blockTime * 1e-9);

        processorTime += blockTime;
        floorTime += nanosecondsFor ([&] { runFloor (magnitudes, start); });
    }

    const auto numFrames = static_cast<double> (count) * blockSize;
    state.counters["frame_ns"] = processorTime / numFrames;
    state.counters["floor_ns"] = floorTime / numFrames;
    state.counters["ratio"] = processorTime / floorTime;
}

BENCHMARK_CAPTURE (stereoBlock, type0, Case {})->UseManualTime();
BENCHMARK_CAPTURE (stereoBlock, type1, Case { .type = 1.0f })->UseManualTime();
BENCHMARK_CAPTURE (stereoBlock, type1_moving, Case { .type = 1.0f, .amountMoves = true })->UseManualTime();
BENCHMARK_CAPTURE (stereoBlock, type0_silence, Case { .isSilent = true })->UseManualTime();
BENCHMARK_CAPTURE (stereoBlock, type1_silence, Case { .type = 1.0f, .isSilent = true })->UseManualTime();
} // namespace
} // namespace vesk::bench
