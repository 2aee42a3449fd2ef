// The pictures the build painted, as both programs read them: the toolkit-free decoder gives
// back exactly the pixels that were painted, in this build (Linux or Windows) too.
#include "artwork/ArtworkPictures.h"
#include "artwork/RunLengthRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace disc::artwork::detail;

TEST(ArtworkData, EveryPictureIsThereAtBothRatios) {
    for (const Picture picture : kPictures) {
        for (const int percent : {100, 200}) {
            const PrerenderedPicture* found = findPrerendered(picture, percent);
            ASSERT_NE(found, nullptr) << pictureName(picture) << " at " << percent << "%";
            EXPECT_EQ(found->picture, picture);
            EXPECT_EQ(found->ratioPercent, percent);
        }
    }
    EXPECT_EQ(findPrerendered(Picture::Background, 150), nullptr);
}

TEST(ArtworkData, DecodesToThePaintedPixels) {
    for (const PrerenderedPicture& picture : prerenderedPictures()) {
        SCOPED_TRACE(testing::Message()
                     << pictureName(picture.picture) << " at " << picture.ratioPercent << "%");
        const RunLengthRows rows(picture.words, picture.width, picture.height);
        ASSERT_FALSE(rows.isNull());
        PixelHash hash;
        std::vector<std::uint32_t> row(static_cast<std::size_t>(picture.width));
        for (int y = 0; y < picture.height; ++y) {
            rows.decodeRow(y, 0, picture.width, row.data());
            hash.Add(row);
        }
        EXPECT_EQ(hash.value(), picture.pixelHash);

        // A part of a row is that part of the whole row.
        const int left = picture.width / 3;
        const int count = picture.width / 2;
        std::vector<std::uint32_t> part(static_cast<std::size_t>(count));
        rows.decodeRow(picture.height / 2, 0, picture.width, row.data());
        rows.decodeRow(picture.height / 2, left, count, part.data());
        EXPECT_TRUE(std::equal(part.begin(), part.end(), row.begin() + left));
    }
}

} // namespace
