/*
 * Turns file error codes into the texts shown for them and, off Windows, maps the errno from
 * opening or reading a catalogue file onto those codes. Windows codes pass through unchanged. On
 * Linux, ENOENT is split by whether the file's folder exists, a short table covers the other errno
 * values, and anything else becomes ReadFault.
 */
#include "catalogue/IoError.h"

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
    ErrnoCode{ENOTDIR, io_code::PathNotFound},    ErrnoCode{ENAMETOOLONG, io_code::PathNotFound},
    ErrnoCode{ELOOP, io_code::PathNotFound},      ErrnoCode{EMFILE, io_code::TooManyOpenFiles},
    ErrnoCode{ENFILE, io_code::TooManyOpenFiles}, ErrnoCode{EACCES, io_code::AccessDenied},
    ErrnoCode{EPERM, io_code::AccessDenied},      ErrnoCode{EISDIR, io_code::AccessDenied},
    ErrnoCode{EIO, io_code::ReadFault},
};

#endif

} // namespace

std::string IoErrorMessage(int code) {
    for (const auto& m : kIoMessages) {
        if (m.code == code)
            return m.text;
    }
    // Codes without a text, such as ReadFault, come out numbered: 30 gives "I/O error 30".
    return "I/O error " + std::to_string(code);
}

#ifdef _WIN32

int IoCodeFromSystemError(int err, const std::filesystem::path&) {
    return err;
}

#else

int IoCodeFromSystemError(int err, const std::filesystem::path& file) {
    if (err == ENOENT) {
        std::error_code ec;
        // With the error_code overload a failed check reads as false, so an unreadable parent
        // counts as missing: for "/a/b/x.txt", an existing /a/b gives FileNotFound (2), otherwise
        // PathNotFound (3).
        const bool folderExists = std::filesystem::is_directory(file.parent_path(), ec);
        return folderExists ? io_code::FileNotFound : io_code::PathNotFound;
    }
    for (const auto& e : kErrnoCodes) {
        if (e.err == err)
            return e.code;
    }
    return io_code::ReadFault;
}

#endif

} // namespace disc
