/*
 * Trims the system's description so callers can add their own punctuation.
 */
#include "errors/SystemErrorText.h"

namespace disc {

std::string SystemErrorText(int err) {
    std::string text = SystemMessage(err);
    const auto end = text.find_last_not_of(" \t\r\n.");
    // A text made only of blanks and dots becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

} // namespace disc
