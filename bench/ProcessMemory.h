#pragma once
// The process's own memory figures, for the benchmarks that report what a run holds.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// A figure of /proc/self/status ("VmRSS", "VmHWM", ...), in bytes; 0 where it is missing.
inline std::uintmax_t StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::strtoull(line.c_str() + length + 1, nullptr, 10) * 1024;
    }
    return 0;
}

} // namespace bench
