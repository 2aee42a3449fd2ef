/*
 * Takes the refusal sentence out of the environment, so a later call finds nothing.
 */
#include "qt/CommandRefusal.h"

#include <cstdlib>

namespace disc {

std::optional<std::string> TakeCommandRefusal() {
    constexpr const char* kVariable = "DISC_BROWSER_REFUSAL";
    const char* const value = std::getenv(kVariable);
    if (!value)
        return std::nullopt;
    // Copied first, because unsetenv may invalidate the string that getenv returned.
    std::string sentence(value);
    ::unsetenv(kVariable);
    if (sentence.empty())
        return std::nullopt;
    return sentence;
}

} // namespace disc
