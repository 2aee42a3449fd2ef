/*
 * Keeps the decode budget's running total under one mutex: Take blocks on the condition variable
 * until FitsLocked admits the request, TryTakeMore tests once without waiting, and Give lowers the
 * total and wakes every waiter to recheck.
 */
#include "checker/DecodeBudget.h"

#include <algorithm>

namespace disc::check {

void DecodeBudget::TakeLocked(std::uint64_t bytes) {
    taken_ += bytes;
    mostTaken_ = std::max(mostTaken_, taken_);
}

void DecodeBudget::Take(std::uint64_t bytes) {
    std::unique_lock lock(mutex_);
    given_.wait(lock, [&] { return FitsLocked(0, bytes); });
    TakeLocked(bytes);
}

bool DecodeBudget::TryTakeMore(std::uint64_t held, std::uint64_t more) {
    const std::lock_guard lock(mutex_);
    if (!FitsLocked(held, more))
        return false;
    TakeLocked(more);
    return true;
}

void DecodeBudget::Give(std::uint64_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        // Clamped at zero, so giving back more than is taken leaves nothing taken instead of
        // wrapping the unsigned total.
        taken_ -= std::min(bytes, taken_);
    }
    given_.notify_all();
}

std::uint64_t DecodeBudget::MostTaken() const {
    const std::lock_guard lock(mutex_);
    return mostTaken_;
}

} // namespace disc::check
