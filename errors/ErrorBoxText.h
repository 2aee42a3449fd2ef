#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace disc {

// The error box text: a full stop is appended to a message that does not end in one or in a
// character below it.
std::string ErrorBoxText(std::string_view message);

// Runs a handler of the user's action; what it raised, in the words the error box gives them
// (running out of memory is "Out of memory" however it was raised), or nothing when it did not
// fail. Only standard exceptions are caught.
std::optional<std::string> FailureOf(const std::function<void()>& handler);

} // namespace disc
