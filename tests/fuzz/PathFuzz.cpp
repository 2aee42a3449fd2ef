// Fuzzes the disc path resolver on a small tree: any bytes resolve to a path below the root
// (or beside it through ".."), never crash.
#include "DiscPath.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

const std::filesystem::path& Tree() {
    static const std::filesystem::path root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "disc-fuzz-path-XXXXXX").string();
        std::filesystem::path p = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(p / "Data/Java/Data/Chess");
        std::filesystem::create_directories(p / "Data/Soft/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B");
        std::ofstream(p / "Data/Java/Data/Chess/pic1.jpg") << "x";
        return p;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path resolved = disc::ResolveDiscPath(Tree(), path);
    if (resolved.string().compare(0, Tree().string().size(), Tree().string()) != 0)
        __builtin_trap();
    (void)disc::DiscFileExists(Tree(), path);
    return 0;
}
