/*
 * Builds the text of the error box and turns what a handler throws into that text.
 */
#include "errors/ErrorBoxText.h"

#include "errors/Failure.h"

#include <new>

namespace disc {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Any last byte above '.' gets a full stop: "Disk full" becomes "Disk full.", while "Done!"
    // stays as it is because '!' is below '.'.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text.push_back('.');
    return text;
}

std::optional<std::string> FailureOf(const std::function<void()>& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return OutOfMemory().what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace disc
