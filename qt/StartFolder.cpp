/*
 * Returns the process's current working directory through the non-throwing
 * std::filesystem::current_path overload, and turns any error code into a Failure whose message
 * ends with SystemErrorText.
 */
#include "qt/StartFolder.h"

#include "errors/Failure.h"
#include "errors/FileError.h"

#include <string>
#include <system_error>

namespace disc {

std::filesystem::path StartFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
        throw Failure("The folder the program was started in cannot be opened. " +
                      SystemErrorText(error.value()));
    }
    return folder;
}

} // namespace disc
