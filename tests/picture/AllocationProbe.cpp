/*
 * Replaces global operator new and delete with malloc and free, recording the largest request made
 * while an AllocationProbe is alive.
 */
#include "tests/picture/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gWatching{false};
std::atomic<std::size_t> gLargest{0};

void Record(std::size_t size) {
    if (!gWatching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = gLargest.load(std::memory_order_relaxed);
    // Retries until the stored largest is at least size; a failed exchange reloads seen.
    while (size > seen && !gLargest.compare_exchange_weak(seen, size))
        ;
}

} // namespace

void* operator new(std::size_t size) {
    Record(size);
    // A zero-byte request still gets a distinct non-null block.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace disc::test {

AllocationProbe::AllocationProbe() {
    gLargest = 0;
    gWatching = true;
}

AllocationProbe::~AllocationProbe() {
    gWatching = false;
}

std::size_t AllocationProbe::Largest() const {
    return gLargest;
}

} // namespace disc::test
