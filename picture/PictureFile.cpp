/*
 * Reads a picture file whole after checking that it is a regular file of acceptable size, and
 * builds the open-error message that names the file's full path and the system's error text.
 */
#include "picture/PictureFile.h"

#include "errors/FileError.h"
#include "errors/SystemErrorText.h"
#include "files/RegularFile.h"

#include <new>

namespace disc {

namespace {

// Falls back to the path as given when it cannot be made absolute, so building an error message
// never fails itself; lexically_normal tidies . and .. parts without touching the disk.
std::string FullPath(const std::filesystem::path& file) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(file, ec);
    return PathText(ec ? file : absolute.lexically_normal());
}

} // namespace

FileOpenError::FileOpenError(const std::filesystem::path& file, int err)
    : Failure("Cannot open file \"" + FullPath(file) + "\". " + SystemErrorText(err)), error_(err) {
}

std::string ReadPictureFile(const std::filesystem::path& file) {
    RegularFile opened(file);
    if (opened.error() != 0)
        throw FileOpenError(file, opened.error());
    if (opened.kind() == RegularFile::Kind::Folder)
        throw FileOpenError(file, system_error::kIsAFolder);
    if (opened.kind() != RegularFile::Kind::Regular)
        throw FileOpenError(file, system_error::kNotAFile);
    if (opened.size() > kMaxPictureFileBytes)
        throw OutOfMemory();

    std::string bytes;
    try {
        // Only the bytes the file had when it was opened: a file still growing is not followed.
        if (const int error = opened.ReadAll(bytes, opened.size()))
            throw FileOpenError(file, error);
    } catch (const std::bad_alloc&) {
        // Growing the string to the file's size may throw bad_alloc, reported as OutOfMemory like
        // an oversized file.
        throw OutOfMemory();
    }
    return bytes;
}

} // namespace disc
