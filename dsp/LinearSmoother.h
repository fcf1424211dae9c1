#pragma once

namespace vesk
{

/** Moves a control value to its target in equal steps, one per sample, and then holds it. For one thread at a time. */
class LinearSmoother
{
public:
    void reset (float value) noexcept
    {
        current = target = value;
        step = 0.0f;
        countdown = 0;
        stepsToTarget = defaultSteps;
    }

    void snapToTarget() noexcept { reset (target); }

    /** A changed target starts a ramp from the value reached so far; the same target leaves a running ramp alone. */
    void setTarget (float newTarget, int steps) noexcept
    {
        stepsToTarget = steps;

        if (newTarget == target)
            return;

        target = newTarget;

        if (stepsToTarget > 0)
        {
            countdown = stepsToTarget;
            step = (target - current) / static_cast<float> (stepsToTarget);
        }
        else
        {
            // Hosts do send empty blocks. Left behind, the current value would start the next ramp with a jump.
            countdown = 0;
            current = target;
        }
    }

    float next() noexcept
    {
        if (countdown <= 0)
            return target;

        --countdown;
        current += step;
        return current;
    }

private:
    static constexpr int defaultSteps = 256;

    float current = 0.0f, target = 0.0f, step = 0.0f;
    int countdown = 0, stepsToTarget = defaultSteps;
};

} // namespace vesk
