#pragma once

#include "checker/DecodeBudget.h"
#include "checker/Finding.h"
#include "checker/ItemCheck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace disc::check {

// Called as pictures finish: how many are done of how many.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// What the pictures being decoded at once may take together. A hundred megapixels, the most
// the browser decodes, take about 600 MB while they decode; such a picture decodes alone.
constexpr std::uint64_t kPictureMemoryBytes = std::uint64_t{512} << 20;

// Loads and decodes one picture file as the browser does (header when selected, pixels when
// drawn); the browser's error-box text when that fails, else nothing. The file's bytes and
// what the decode may need are taken from `budget` first.
std::optional<std::string> PictureProblem(const std::filesystem::path& file, DecodeBudget& budget);

// Decodes every picture on `threads` threads (0: one per processor), within `budget`.
// Findings come in the order of `pictures`, whatever order the decodes finish in. `meanwhile`
// (may be empty) runs on the calling thread while the pictures decode; `progress` (may be
// empty) is called from the calling thread only, once before and then after `meanwhile`.
void CheckPictures(const std::vector<PictureUse>& pictures, unsigned threads, DecodeBudget& budget,
                   const Progress& progress, Findings& findings,
                   const std::function<void()>& meanwhile = {});

} // namespace disc::check
