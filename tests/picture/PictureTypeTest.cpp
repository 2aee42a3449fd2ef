/*
 * Runs CheckPictureExtension over a table of file names. Accepted names give PictureType::Jpeg.
 * Others must throw UnknownPictureExtension whose message quotes the last extension exactly as
 * written: the case is kept, a trailing space is kept, and "(.)" appears when there is none. The
 * table shows that matching ignores case, that only the part after the last dot counts, and that a
 * directory named like a picture does not count.
 */
#include "picture/PictureType.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace disc {
namespace {

struct ExtensionCase {
    const char* file;
    const char* error; // nullptr: a JPEG
};

// gtest uses this to show the file name of a failing parameter.
void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << '"' << c.file << '"';
}

class PictureExtensionTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(PictureExtensionTest, ChoosesTypeByNameOrRefusesWithExtensionAsWritten) {
    const auto& c = GetParam();
    if (c.error == nullptr) {
        EXPECT_EQ(CheckPictureExtension(c.file), PictureType::Jpeg);
        return;
    }
    try {
        CheckPictureExtension(c.file);
        // Reaching this line means the name was accepted when it should have been refused.
        FAIL() << "accepted " << c.file;
    } catch (const UnknownPictureExtension& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureExtensionTest,
    testing::Values(ExtensionCase{"Data/foto.jpg", nullptr}, ExtensionCase{"FOTO.JPG", nullptr},
                    ExtensionCase{"a.JpEg", nullptr}, ExtensionCase{"a.jpe", nullptr},
                    ExtensionCase{"a.jfif", nullptr}, ExtensionCase{"/x/.jpg", nullptr},
                    ExtensionCase{"a.b.jpg", nullptr},
                    ExtensionCase{"foto.png", "Unknown picture file extension (.png)"},
                    ExtensionCase{"foto.Png", "Unknown picture file extension (.Png)"},
                    ExtensionCase{"foto.jpg.bak", "Unknown picture file extension (.bak)"},
                    ExtensionCase{"foto", "Unknown picture file extension (.)"},
                    ExtensionCase{"foto.", "Unknown picture file extension (.)"},
                    ExtensionCase{"pictures.jpg/foto", "Unknown picture file extension (.)"},
                    ExtensionCase{"foto.jpg ", "Unknown picture file extension (.jpg )"},
                    ExtensionCase{"foto.jpgx", "Unknown picture file extension (.jpgx)"}));

} // namespace
} // namespace disc
