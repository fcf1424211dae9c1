#pragma once

#include "dsp/ButterworthSection.h"

#include <initializer_list>

namespace vesk
{

/** A fourth-order Linkwitz-Riley low-pass and high-pass, whose sum is an all-pass.
    The owner gives a unit one of the three roles by what it designs and steps.
*/
class CrossoverUnit
{
public:
    void setSampleRate (Float4 rate) noexcept
    {
        for (auto* section : { &lowPass1, &lowPass2, &highPass1, &highPass2 })
            section->setSampleRate (rate);
    }

    void reset() noexcept
    {
        for (auto* section : { &lowPass1, &lowPass2, &highPass1, &highPass2 })
            section->reset();
    }

    void setLowPass (Float4 corner) noexcept
    {
        lowPass1.setLowPass (corner);
        lowPass2.setLowPass (corner);
    }

    void setHighPass (Float4 corner) noexcept
    {
        highPass1.setHighPass (corner);
        highPass2.setHighPass (corner);
    }

    void setLowAndHighPass (Float4 corner) noexcept
    {
        setLowPass (corner);
        setHighPass (corner);
    }

    Float4 processLowPass (Float4 x) noexcept { return lowPass2.process (lowPass1.process (x)); }
    Float4 processHighPass (Float4 x) noexcept { return highPass2.process (highPass1.process (x)); }
    Float4 processAllPass (Float4 x) noexcept { return processLowPass (x) + processHighPass (x); }

private:
    ButterworthSection lowPass1, lowPass2, highPass1, highPass2;
};

/** Splits each lane into four bands that meet at 100, 1600 and 6000 Hz.
    A band also passes the all-pass of every corner above it, so the four stay in phase and add up flat.
*/
class CrossoverBank
{
public:
    /** Designs the filters for a rate in Hz, above 12000, and silences them. */
    void prepare (Float4 sampleRate) noexcept
    {
        constexpr auto low = broadcast (100.0f), middle = broadcast (1600.0f), high = broadcast (6000.0f);

        for (auto& unit : units)
            unit.setSampleRate (sampleRate);

        units[belowLow].setLowPass (low);
        units[band0AtMiddle].setLowAndHighPass (middle);
        units[band0AtHigh].setLowAndHighPass (high);
        units[aboveLow].setHighPass (low);
        units[belowMiddle].setLowPass (middle);
        units[band1AtHigh].setLowAndHighPass (high);
        units[aboveMiddle].setHighPass (middle);
        units[belowHigh].setLowPass (high);
        units[aboveHigh].setHighPass (high);

        reset();
    }

    void reset() noexcept
    {
        for (auto& unit : units)
            unit.reset();
    }

    void split (Float4 x, Float4& band0, Float4& band1, Float4& band2, Float4& band3) noexcept
    {
        const auto bass = units[belowLow].processLowPass (x);
        const auto upperThree = units[aboveLow].processHighPass (x);
        const auto upperTwo = units[aboveMiddle].processHighPass (upperThree);

        band0 = units[band0AtHigh].processAllPass (units[band0AtMiddle].processAllPass (bass));
        band1 = units[band1AtHigh].processAllPass (units[belowMiddle].processLowPass (upperThree));
        band2 = units[belowHigh].processLowPass (upperTwo);
        band3 = units[aboveHigh].processHighPass (upperTwo);
    }

private:
    enum Role
    {
        belowLow,
        band0AtMiddle,
        band0AtHigh,
        aboveLow,
        belowMiddle,
        band1AtHigh,
        aboveMiddle,
        belowHigh,
        aboveHigh,
        numRoles
    };

    CrossoverUnit units[numRoles];
};

} // namespace vesk
