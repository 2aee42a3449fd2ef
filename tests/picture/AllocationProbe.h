#pragma once

#include <cstddef>

namespace disc::test {

// Watches the C++ heap (global operator new) while alive: the largest single request made
// in that time, to show a huge picture is refused before any large allocation.
class AllocationProbe {
  public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const;
};

} // namespace disc::test
