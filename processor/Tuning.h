#pragma once

#include "dsp/Float4.h"

/** The numbers that give the effect its character. Lanes are bands, lowest first; a table has a row for each "Type". */
namespace vesk::tuning
{

inline constexpr int numRows = 2;

/** The value of "Type" rounded to the nearest row, and a valid row whatever the value is. */
constexpr int rowFor (float type) noexcept { return type >= 0.5f ? 1 : 0; }

/** The compression, the widening, the 120 Hz cut and the meter follow this share of the amount. */
constexpr float depthFor (float amount) noexcept { return 0.8f * amount; }

// Shapers: exponent = 1 - amount * value.
inline constexpr Float4 preShapeAmounts[numRows] = { makeFloat4 (0.0f, 0.0f, 0.01f, 0.02f),
                                                     makeFloat4 (0.02f, 0.03f, 0.06f, 0.1f) };
inline constexpr Float4 postShapeAmounts[numRows] = { makeFloat4 (0.0f, 0.0f, 0.01f, 0.02f),
                                                      makeFloat4 (0.04f, 0.03f, 0.02f, 0.03f) };

// Compressor times, in seconds.
inline constexpr Float4 attackTimes[numRows] = { makeFloat4 (0.015f, 0.008f, 0.005f, 0.001f),
                                                 makeFloat4 (0.015f, 0.008f, 0.005f, 0.001f) };
inline constexpr Float4 releaseTimes[numRows] = { makeFloat4 (0.2f, 0.1f, 0.04f, 0.01f),
                                                  makeFloat4 (0.2f, 0.1f, 0.04f, 0.01f) };

// Ratio = baseRatio * factor.
inline constexpr float baseRatio = 8.0f;
inline constexpr Float4 ratioFactors[numRows] = { makeFloat4 (0.6f, 0.7f, 1.5f, 2.6f),
                                                  makeFloat4 (0.6f, 0.9f, 1.8f, 3.6f) };

// Threshold in dB = depth * (baseThreshold * factor).
inline constexpr float baseThreshold = -28.0f;
inline constexpr Float4 thresholdFactors[numRows] = { makeFloat4 (1.0f, 0.6f, 0.6f, 1.4f),
                                                      makeFloat4 (0.8f, 0.8f, 0.8f, 1.8f) };

// Make-up gain in dB = -threshold * factor. 0.4f * 0.4f is one bit above 0.16f, and that bit reaches the output.
inline constexpr Float4 makeupFactors[numRows] = { makeFloat4 (0.4f, 0.4f, 0.4f * 0.4f, 0.2f),
                                                   makeFloat4 (0.4f, 0.4f, 0.4f * 0.4f, 0.2f) };

inline constexpr float kneeWidth = 2.0f; // dB

/** In stereo the detector hears the sum of both channels, so a lone channel is raised to compress about as much. */
inline constexpr float monoDetectorGain = 1.7f;

// In seconds. Each band's look-ahead and re-alignment add up to the total.
inline constexpr float totalDelayTime = 0.02f;
inline constexpr Float4 lookaheadTimes = makeFloat4 (0.02f, 0.014f, 0.011f, 0.0f);
inline constexpr Float4 realignTimes = makeFloat4 (0.0f, 0.006f, 0.009f, 0.02f);

// The low-passes that tame the shapers' harmonics.
inline constexpr Float4 lowPassCorners = makeFloat4 (200.0f, 3200.0f, 12000.0f, 20000.0f);
inline constexpr float lowPassQ = 0.707f;

// Side gain = 1 + value * depth.
inline constexpr Float4 widthAmounts = makeFloat4 (0.0f, 0.2f, 1.0f, 0.0f);

// Gain at the centre = 1 - peakCutAmount * depth.
inline constexpr float peakCutCentre = 120.0f;
inline constexpr float peakCutQ = 1.3f;
inline constexpr float peakCutAmount = 0.4f;

} // namespace vesk::tuning
