#pragma once

#include <string_view>

namespace disc {

// The publisher's web address, opened by the link under the emblem. Set when the program is
// built: the CMake cache variable DISC_WEB_LINK.
#ifndef DISC_WEB_LINK_ADDRESS
#define DISC_WEB_LINK_ADDRESS "https://www.example.com/"
#endif
constexpr std::string_view kWebLinkAddress = DISC_WEB_LINK_ADDRESS;

} // namespace disc
