// The whole check on the sample disc and on discs with many pictures: no errors on the sample,
// the same report whatever the number of decoding threads, progress that ends at the total.

#include "checker/DiscCheck.h"
#include "checker/Report.h"
#include "tests/checker/CheckerDisc.h"

#include <gtest/gtest.h>

#include <sstream>

namespace disc::check {
namespace {

using test::CheckerDisc;

TEST(SampleDisc, HasNoErrors) {
    const Findings findings = CheckDisc(SAMPLE_DISC);
    for (const auto& f : findings) {
        if (f.severity() == Severity::Error)
            ADD_FAILURE() << f.where.file << ":" << f.where.line << " " << f.message;
    }
    // The sample's deliberate quirks are seen: a fragment spelled in another case than its
    // folder, and lines repeated in another file in other letter case.
    const auto count = [&](Kind kind) {
        return std::count_if(findings.begin(), findings.end(),
                             [&](const Finding& f) { return f.kind == kind; });
    };
    EXPECT_GE(count(Kind::FoundIgnoringCase), 1);
    EXPECT_EQ(count(Kind::DuplicateLine), 2);
}

// Twelve items, every third with a broken preview, so the broken ones are spread over the
// decoding threads.
class ManyPictures : public testing::Test {
  protected:
    void SetUp() override {
        std::vector<std::string> lines;
        for (int n = 10; n < 22; ++n) {
            const std::string folder = "Item" + std::to_string(n);
            lines.push_back("6@" + folder + "@" + folder + "@");
            disc_.AddFolderItem("Data/Soft/" + folder);
            if (n % 3 == 0)
                disc_.Write("Data/Soft/" + folder + "/Resize of foto.jpg", "broken " + folder);
        }
        disc_.WriteLines("DB/dbsoft.mob", lines);
    }
    CheckerDisc disc_;
};

std::string Report(const Findings& findings) {
    std::ostringstream out;
    WriteJsonReport(out, "disc", findings);
    return out.str();
}

TEST_F(ManyPictures, ReportDoesNotDependOnTheNumberOfThreads) {
    const Findings one = CheckDisc(disc_.path(), {1, {}});
    EXPECT_EQ(std::count_if(one.begin(), one.end(),
                            [](const Finding& f) { return f.kind == Kind::PictureBroken; }),
              4);
    for (const unsigned threads : {2u, 5u, 64u})
        EXPECT_EQ(Report(CheckDisc(disc_.path(), {threads, {}})), Report(one)) << threads;
}

TEST_F(ManyPictures, ProgressCountsUpToEveryPicture) {
    std::vector<std::pair<size_t, size_t>> calls;
    CheckDisc(disc_.path(),
              {3, [&](size_t done, size_t total) { calls.emplace_back(done, total); }});
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().first, 0u);
    EXPECT_EQ(calls.back(), std::make_pair(size_t(24), size_t(24))); // preview + enlarged each
    for (size_t i = 1; i < calls.size(); ++i)
        EXPECT_LT(calls[i - 1].first, calls[i].first);
}

} // namespace
} // namespace disc::check
