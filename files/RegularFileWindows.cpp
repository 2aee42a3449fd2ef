/*
 * Opens a disc file with CreateFileW, sharing read, write and delete so that a file another
 * program holds open can still be read. Only a disk file becomes Kind::Regular with a size; a
 * device or pipe stays Kind::Other with size 0 and error 0.
 */
#include "files/RegularFile.h"

#include <algorithm>
#include <windows.h>

namespace disc {

RegularFile::RegularFile(const std::filesystem::path& file)
    : handle_(::CreateFileW(file.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    // A folder cannot be opened this way: Windows answers ERROR_ACCESS_DENIED.
    if (handle_ == INVALID_HANDLE_VALUE) {
        error_ = static_cast<int>(::GetLastError());
        return;
    }
    if (::GetFileType(handle_) != FILE_TYPE_DISK)
        return; // a device or pipe
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle_, &size)) {
        error_ = static_cast<int>(::GetLastError());
        return;
    }
    kind_ = Kind::Regular;
    size_ = size.QuadPart > 0 ? std::uintmax_t(size.QuadPart) : 0;
}

RegularFile::~RegularFile() {
    if (handle_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle_);
}

int RegularFile::ReadSome(char* into, std::size_t count, std::size_t& got) {
    // ReadFile takes a 32-bit count.
    const auto want = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(handle_, into, want, &n, nullptr)) {
        const DWORD error = ::GetLastError();
        // ERROR_HANDLE_EOF counts as the end of the file rather than a failure: got is left as the
        // caller set it, and ReadAll starts it at 0, so its loop stops.
        return error == ERROR_HANDLE_EOF ? 0 : static_cast<int>(error);
    }
    got = n;
    return 0;
}

} // namespace disc
