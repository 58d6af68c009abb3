#pragma once

#include <cstddef>
#include <cstdint>

namespace test {

/// How often this thread has called `operator new`. Bullet, SDL and SQLite use `malloc` instead.
std::uint64_t AllocationCount();

/// The largest single `operator new` of this thread since the last call, in bytes.
std::size_t TakeLargestAllocation();

}  // namespace test
