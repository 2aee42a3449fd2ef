/*
 * Uses the generic category's text for errno values, and a path's native bytes as its text.
 */
#include "errors/SystemErrorText.h"

#include <system_error>

namespace disc {

std::string SystemMessage(int err) {
    return std::generic_category().message(err);
}

std::string PathText(const std::filesystem::path& path) {
    return path.native();
}

} // namespace disc
