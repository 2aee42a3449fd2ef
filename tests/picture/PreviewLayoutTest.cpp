#include "picture/PreviewLayout.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace disc {

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

namespace {

struct PreviewCase {
    std::string name;
    int cw, ch; // box
    int w, h;   // picture
    bool stretch;
    bool proportional;
    Rect expected;
};

class PreviewRectTest : public testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewRectTest, PlacesPictureInBox) {
    const PreviewCase& c = GetParam();
    EXPECT_EQ(PreviewRect(c.cw, c.ch, c.w, c.h, c.stretch, c.proportional), c.expected);
}

// The preview box of the main window is 292 × 217.
const PreviewCase kCases[] = {
    // A picture smaller than the box, with each flag combination.
    {"SmallPlain", 292, 217, 100, 50, false, false, {96, 83, 100, 50}},
    {"SmallProportionalIsNotGrown", 292, 217, 100, 50, false, true, {96, 83, 100, 50}},
    {"SmallStretchFillsBox", 292, 217, 100, 50, true, false, {0, 0, 292, 217}},
    {"SmallStretchProportionalGrowsToWidth", 292, 217, 100, 50, true, true, {0, 35, 292, 146}},
    // Larger pictures shrunk keeping the aspect ratio.
    {"LandscapeHeightOverflowsRefitsToHeight", 292, 217, 640, 480, false, true, {1, 0, 289, 217}},
    {"LandscapeOverflowTruncatesWidth", 292, 217, 300, 250, false, true, {16, 0, 260, 217}},
    {"WideBandFitsWidth", 292, 217, 1000, 100, false, true, {0, 94, 292, 29}},
    {"PortraitFitsHeight", 292, 217, 300, 600, false, true, {92, 0, 108, 217}},
    {"PortraitWidthOverflowsRefitsToWidth", 100, 300, 200, 250, false, true, {0, 87, 100, 125}},
    {"SquareFitsHeight", 292, 217, 400, 400, false, true, {37, 0, 217, 217}},
    {"SmallSquareStretchProportional", 292, 217, 100, 100, true, true, {37, 0, 217, 217}},
    {"ThinColumnTruncatesToZeroWidth", 292, 217, 1, 1000, false, true, {146, 0, 0, 217}},
    {"LargerStretchOnlyFillsBox", 292, 217, 640, 480, true, false, {0, 0, 292, 217}},
    // Exactly the box size is not "larger": left alone.
    {"ExactSizePlain", 292, 217, 292, 217, false, false, {0, 0, 292, 217}},
    {"ExactSizeProportional", 292, 217, 292, 217, false, true, {0, 0, 292, 217}},
    // Only one side larger still counts as larger.
    {"TallerOnlyProportional", 292, 217, 100, 300, false, true, {110, 0, 72, 217}},
    // An empty picture cannot keep a ratio.
    {"EmptyPlain", 292, 217, 0, 0, false, false, {146, 108, 0, 0}},
    {"EmptyStretchProportionalFillsBox", 292, 217, 0, 0, true, true, {0, 0, 292, 217}},
    // Without scaling, a larger picture is centred and cut off on both sides.
    {"LargerPlainCutOffBothSides", 292, 217, 640, 480, false, false, {-174, -131, 640, 480}},
    {"TallerPlainCutOffTopAndBottom", 292, 217, 100, 500, false, false, {96, -141, 100, 500}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PreviewRectTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PreviewCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace disc
