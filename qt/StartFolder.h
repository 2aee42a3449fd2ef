#pragma once

#include <filesystem>

namespace disc {

// The folder the program was started in, which is the disc. Throws Failure with a message
// for the error box when it cannot be had: removed (a disc ejected, a folder deleted) or no
// longer reachable since the program was started in it.
std::filesystem::path StartFolder();

} // namespace disc
