// Fuzzes the disc path resolver on a small tree: any bytes resolve to a path below the root
// (or beside it through ".."), never crash; remembering listings, dropping them to stay in a
// small budget, or looking names up one by one, never changes the result; a path with a NUL
// names no file.
#include "files/DiscFolders.h"
#include "files/DiscPath.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// Made once for the whole run, removed when the fuzzer exits. One folder is named in UTF-8,
// one in Windows-1251 bytes ("Игры" both times).
const std::filesystem::path& Tree() {
    static const disc::test::TempDir tree;
    static const bool made = [] {
        std::filesystem::create_directories(tree.path() /
                                            "Data/Soft/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B");
        std::filesystem::create_directories(tree.path() / "Data/Old/\xC8\xE3\xF0\xFB");
        tree.Write("Data/Java/Data/Chess/pic1.jpg", "x");
        return true;
    }();
    (void)made;
    return tree.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static disc::DiscFolders tight(2000);
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path resolved = disc::ResolveDiscPath(Tree(), path);
    if (resolved.native().compare(0, Tree().native().size(), Tree().native()) != 0)
        __builtin_trap();
    if (disc::ResolveDiscPath(tight, Tree(), path) != resolved)
        __builtin_trap();
    // With no room at all, every folder is looked up name by name.
    static disc::DiscFolders none(0);
    if (disc::ResolveDiscPath(none, Tree(), path) != resolved)
        __builtin_trap();
    const auto file = disc::FindDiscFile(Tree(), path);
    if (file && (*file != resolved || !disc::CanNameAFile(path)))
        __builtin_trap();
    return 0;
}
