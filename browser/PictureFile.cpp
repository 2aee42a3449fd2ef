/*
 * Reads a picture file whole into a string and turns each failure into a thrown exception. A file
 * that cannot be opened, is a folder or is not a regular file gives a FileOpenError carrying the
 * system error text. A file over kMaxPictureFileBytes, or an allocation that fails, gives
 * OutOfMemory.
 */
#include "browser/PictureFile.h"

#include "catalogue/RegularFile.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace disc {

namespace {

std::string FullPath(const std::filesystem::path& file) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(file, ec);
    // If the absolute path cannot be formed, the path is shown as given.
    return (ec ? file : absolute.lexically_normal()).string();
}

} // namespace

FileOpenError::FileOpenError(const std::filesystem::path& file, int err)
    : Failure("Cannot open file \"" + FullPath(file) + "\". " + SystemErrorText(err)), error_(err) {
}

std::string SystemErrorText(int err) {
    std::string text = std::generic_category().message(err);
    const auto end = text.find_last_not_of(" \t\r\n.");
    // Trailing spaces, line ends and full stops are cut; a message made only of them becomes
    // empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ReadPictureFile(const std::filesystem::path& file) {
    RegularFile opened(file);
    if (opened.error() != 0)
        throw FileOpenError(file, opened.error());
    if (opened.kind() == RegularFile::Kind::Folder)
        throw FileOpenError(file, EISDIR);
    if (opened.kind() != RegularFile::Kind::Regular)
        throw FileOpenError(file, EINVAL);
    if (opened.size() > kMaxPictureFileBytes)
        throw OutOfMemory();

    std::string bytes;
    try {
        // Only the bytes the file had when it was opened: a file still growing is not followed.
        if (const int error = opened.ReadAll(bytes, opened.size()))
            throw FileOpenError(file, error);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
    return bytes;
}

} // namespace disc
