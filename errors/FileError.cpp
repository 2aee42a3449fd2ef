/*
 * Maps system error codes to the disc's file error codes, and those codes to the texts the user
 * sees. On Windows the system code passes through unchanged. Elsewhere errno values are translated
 * by table, and ENOENT by whether the file's folder exists.
 */
#include "errors/FileError.h"

#include <array>
#include <cerrno>

namespace disc {

namespace {

struct IoMessage {
    int code;
    const char* text;
};

constexpr std::array kIoMessages{
    IoMessage{2, "File not found"},
    IoMessage{3, "Invalid filename"},
    IoMessage{4, "Too many open files"},
    IoMessage{5, "File access denied"},
    IoMessage{100, "Read beyond end of file"},
    IoMessage{101, "Disk full"},
    IoMessage{106, "Invalid numeric input"},
};

#ifndef _WIN32

struct ErrnoCode {
    int err;
    int code;
};

// Linux errors that have a direct counterpart; ENOENT is decided by the folder's existence.
constexpr std::array kErrnoCodes{
    ErrnoCode{ENOTDIR, file_error::PathNotFound},
    ErrnoCode{ENAMETOOLONG, file_error::PathNotFound},
    ErrnoCode{ELOOP, file_error::PathNotFound},
    ErrnoCode{EMFILE, file_error::TooManyOpenFiles},
    ErrnoCode{ENFILE, file_error::TooManyOpenFiles},
    ErrnoCode{EACCES, file_error::AccessDenied},
    ErrnoCode{EPERM, file_error::AccessDenied},
    ErrnoCode{EISDIR, file_error::AccessDenied},
    ErrnoCode{EIO, file_error::ReadFault},
};

#endif

} // namespace

std::string FileErrorMessage(int code) {
    for (const auto& m : kIoMessages) {
        if (m.code == code)
            return m.text;
    }
    // A code with no entry falls back to its number, so ReadFault (30) shows as "I/O error 30".
    return "I/O error " + std::to_string(code);
}

#ifdef _WIN32

int FileErrorCodeOf(int err, const std::filesystem::path&) {
    return err;
}

#else

int FileErrorCodeOf(int err, const std::filesystem::path& file) {
    if (err == ENOENT) {
        std::error_code ec;
        // With the error_code overload a failed check gives false instead of throwing, so the
        // error becomes "path not found".
        const bool folderExists = std::filesystem::is_directory(file.parent_path(), ec);
        return folderExists ? file_error::FileNotFound : file_error::PathNotFound;
    }
    for (const auto& e : kErrnoCodes) {
        if (e.err == err)
            return e.code;
    }
    // Any errno value not in the table is treated as a read fault.
    return file_error::ReadFault;
}

#endif

} // namespace disc
