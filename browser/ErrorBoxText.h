#pragma once

#include <string>
#include <string_view>

namespace disc {

// The error box text: a full stop is appended to a message that does not end in one or in a
// character below it.
std::string ErrorBoxText(std::string_view message);

} // namespace disc
