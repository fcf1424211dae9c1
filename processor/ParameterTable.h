#pragma once

#include <cstdint>

namespace vesk
{

/** The rows of ParameterTable and the indices of the host parameters. Saved projects depend on the order. */
struct Parameter
{
    enum : int
    {
        tavi,
        type,
        bypass,
        output,
        count
    };

    static constexpr bool exists (int index) noexcept { return index >= 0 && index < count; }
};

struct ParameterInfo
{
    /** An integer in a row that has isInteger set, otherwise a float. */
    union Value {
        constexpr Value (float value) noexcept : real (value) {}
        constexpr Value (std::int32_t value) noexcept : integer (value) {}

        float real;
        std::int32_t integer;
    };

    constexpr float toFloat (Value value) const noexcept
    {
        return isInteger != 0 ? static_cast<float> (value.integer) : value.real;
    }

    /** Maps minValue..maxValue to 0..1, without limiting. */
    constexpr float normalise (float x) const noexcept
    {
        return (x - toFloat (minValue)) / (toFloat (maxValue) - toFloat (minValue));
    }

    constexpr float normalisedDefault() const noexcept { return normalise (toFloat (defaultValue)); }

    std::int32_t index;
    std::int32_t isInteger;
    Value minValue, maxValue, defaultValue;
    const char* name;

    // None of these reaches the host.
    const char* label;
    const char* altName;
    const void* spare = nullptr;
};

inline constexpr ParameterInfo ParameterTable[Parameter::count] = {
    { Parameter::tavi, 0, 0.0f, 1.0f, 0.1f, "Tavi", "%", "Tavi" },
    { Parameter::type, 0, 0.0f, 1.0f, 0.0f, "Type", "%", "Type" },
    { Parameter::bypass, 0, 0.0f, 1.0f, 0.0f, "Bypass", "%", "Bypass" },
    { Parameter::output, 0, 0.0f, 1.0f, 0.5f, "Output", "%", "Output" },
};

/** The linear gain that a value of "Output" stands for: 0.5 is unity. */
constexpr float outputGainFor (float normalisedValue) noexcept { return normalisedValue * 2.0f; }

} // namespace vesk
