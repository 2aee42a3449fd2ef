#pragma once

#include <QUrl>
#include <filesystem>

namespace disc {

// The file URL of `path` that carries its bytes exactly, each one percent-encoded when it must
// be, also where they are not UTF-8 (a disc folder or file named in Windows-1251): decoding
// them as text first would hand the opener U+FFFD, a path that does not exist.
QUrl FileUrlOf(const std::filesystem::path& path);

} // namespace disc
