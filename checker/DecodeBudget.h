#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace disc::check {

// The memory the picture decodes running at once may take together. A decode takes what it
// will need before it starts and gives it back when it ends; one that needs more than the
// whole budget waits until nothing else is taken and then runs alone. So pictures take at most
// the budget at once, or one picture's need, however many threads decode them.
class DecodeBudget {
  public:
    explicit DecodeBudget(std::uint64_t bytes) : budget_(bytes) {}

    // Waits until `bytes` fit beside what is taken, or nothing is taken, and takes them. Only
    // to be called holding nothing, so no two callers can wait for each other.
    void Take(std::uint64_t bytes);
    // Takes `more` besides the `held` bytes the caller has taken, when they fit now or the
    // caller's are all that is taken; never waits.
    bool TryTakeMore(std::uint64_t held, std::uint64_t more);
    void Give(std::uint64_t bytes);

    // The most that was taken at once.
    std::uint64_t MostTaken() const;

  private:
    bool FitsLocked(std::uint64_t held, std::uint64_t more) const {
        return taken_ == held || taken_ + more <= budget_;
    }
    void TakeLocked(std::uint64_t bytes);

    const std::uint64_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable given_;
    std::uint64_t taken_ = 0;
    std::uint64_t mostTaken_ = 0;
};

} // namespace disc::check
