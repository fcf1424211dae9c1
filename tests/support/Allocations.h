#pragma once

#include <cstddef>
#include <functional>

namespace vesk::test
{

struct Allocations
{
    std::size_t count = 0, bytes = 0;
};

/** What the calling thread takes from the heap during a call, in this program or in the loaded module. */
Allocations allocationsDuring (const std::function<void()>& call);

} // namespace vesk::test
