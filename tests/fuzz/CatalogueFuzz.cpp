// Fuzzes the catalogue loader: the input is split into the eight catalogue files, written to a
// scratch disc, and loaded.
#include "catalogue/Catalogue.h"
#include "errors/Failure.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// Made once for the whole run, removed when the fuzzer exits.
const std::filesystem::path& ScratchDisc() {
    static const disc::test::TempDir disc;
    static const bool made = std::filesystem::create_directories(disc.path() / "DB");
    (void)made;
    return disc.path();
}

constexpr const char* kFiles[] = {"dbsoft",     "dbjava", "dbinstruktion", "dbMIDI",
                                  "dbArticles", "Menu",   "AboutManual",   "AboutMIDI"};

} // namespace

// The files are separated by the byte sequence "\xFF\xFE\xFD" in the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* name : kFiles) {
        const size_t cut = input.find("\xFF\xFE\xFD");
        const std::string_view part = input.substr(0, cut);
        std::ofstream(ScratchDisc() / "DB" / (std::string(name) + ".mob"), std::ios::binary)
            .write(part.data(), static_cast<std::streamsize>(part.size()));
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 3);
    }
    disc::Catalogue catalogue;
    try {
        disc::LoadCatalogue(catalogue, ScratchDisc());
    } catch (const disc::Failure&) {
    }
    for (int s = 1; s <= disc::kSectionCount; ++s) {
        for (int k = 1; k <= catalogue.ItemCount(s) + 1; ++k)
            (void)catalogue.Item(s, k).Name.size();
    }
    return 0;
}
