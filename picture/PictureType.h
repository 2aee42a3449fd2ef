#pragma once

#include "errors/Failure.h"

#include <filesystem>
#include <string>

namespace disc {

// The picture formats the program can show. The type follows the file name's extension.
enum class PictureType { Jpeg };

// A picture file whose extension names no format the program knows.
class UnknownPictureExtension : public Failure {
  public:
    // `extension` is the text after the last "." of the file name, as written there.
    explicit UnknownPictureExtension(const std::string& extension)
        : Failure("Unknown picture file extension (." + extension + ")") {}
};

// The text after the last "." of the file name (not of the folders), or "" when the name
// has no ".". A leading "." counts too: ".jpg" has the extension "jpg".
std::string PictureExtension(const std::filesystem::path& file);

// The picture type for the file's extension, compared without regard to case ("jpg",
// "jpeg", "jpe", "jfif" are JPEG). Throws UnknownPictureExtension for anything else,
// including a name without extension.
PictureType CheckPictureExtension(const std::filesystem::path& file);

} // namespace disc
