#pragma once

#include <string_view>

namespace disc {

// The publisher's web address, opened by the link under the emblem.
constexpr std::string_view kWebLinkAddress = "https://www.example.com/";

} // namespace disc
