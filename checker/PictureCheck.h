#pragma once

#include "checker/Finding.h"
#include "checker/ItemCheck.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace disc::check {

// Called as pictures finish: how many are done of how many.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Loads and decodes one picture file as the browser does (header when selected, pixels when
// drawn); the browser's error-box text when that fails, else nothing.
std::optional<std::string> PictureProblem(const std::filesystem::path& file);

// Decodes every picture on `threads` threads (0: one per processor). Findings come in the
// order of `pictures`, whatever order the decodes finish in. `meanwhile` (may be empty) runs on
// the calling thread while the pictures decode; `progress` (may be empty) is called from the
// calling thread only, once before and then after `meanwhile`.
void CheckPictures(const std::vector<PictureUse>& pictures, unsigned threads,
                   const Progress& progress, Findings& findings,
                   const std::function<void()>& meanwhile = {});

} // namespace disc::check
