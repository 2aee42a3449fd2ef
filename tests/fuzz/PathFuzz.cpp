// Fuzzes the disc path resolver on a small tree: any bytes resolve to a path below the root
// (or beside it through ".."), never crash.
#include "DiscPath.h"
#include "TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// Made once for the whole run, removed when the fuzzer exits.
const std::filesystem::path& Tree() {
    static const disc::test::TempDir tree;
    static const bool made = [] {
        std::filesystem::create_directories(tree.path() /
                                            "Data/Soft/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B");
        tree.Write("Data/Java/Data/Chess/pic1.jpg", "x");
        return true;
    }();
    (void)made;
    return tree.path();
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
