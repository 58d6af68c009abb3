/*
 * Replaces the global allocation operators with ones over malloc and free that count calls and
 * note the largest size. The forms of new defined here all end in the plain nothrow one, which
 * alone touches the counters, so an array or throwing allocation is counted once.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Kept per thread, so counting needs no lock and a measurement leaves out what other threads
// allocate.
thread_local std::uint64_t allocationCount = 0;
thread_local std::size_t largestAllocation = 0;

}  // namespace

std::uint64_t test::AllocationCount() {
    return allocationCount;
}

std::size_t test::TakeLargestAllocation() {
    const std::size_t largest = largestAllocation;
    largestAllocation = 0;
    return largest;
}

// Every form is replaced, since a sanitizer would otherwise pair its own with one of these.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    largestAllocation = size > largestAllocation ? size : largestAllocation;
    // malloc(0) may return null, which the throwing form would take for a failure.
    return std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
