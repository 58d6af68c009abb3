#pragma once

#include <cstdint>

namespace test {

/// How often this thread has called `operator new`. Bullet, SDL and SQLite use `malloc` instead.
std::uint64_t AllocationCount();

}  // namespace test
