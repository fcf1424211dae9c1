#pragma once

#include <juce_events/juce_events.h>

namespace vesk::test
{

/** Runs the message loop until something has happened. False if it still hasn't after half a minute. */
template <typename Condition>
[[nodiscard]] bool runMessagesUntil (Condition hasHappened)
{
    for (int round = 0; round < 3000; ++round)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        if (hasHappened())
            return true;
    }

    return false;
}

} // namespace vesk::test
