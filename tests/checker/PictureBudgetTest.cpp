// Pictures decode within a memory budget whatever the number of threads: a picture that needs
// more than the budget decodes alone.

#include "checker/DecodeBudget.h"
#include "checker/PictureCheck.h"
#include "tests/checker/CheckerDisc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace disc::check {
namespace {

// How many threads hold bytes of the budget at once, at most.
int MostAtOnce(DecodeBudget& budget, std::uint64_t bytes, int threads) {
    std::atomic<int> now{0};
    std::atomic<int> most{0};
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                budget.Take(bytes);
                const int at = ++now;
                int seen = most.load();
                while (at > seen && !most.compare_exchange_weak(seen, at)) {
                }
                std::this_thread::yield();
                --now;
                budget.Give(bytes);
            }
        });
    }
    workers.clear();
    return most;
}

TEST(DecodeBudget, HoldsWhatFitsAndRunsWhatDoesNotFitAlone) {
    DecodeBudget budget(10);
    EXPECT_LE(MostAtOnce(budget, 4, 8), 2);
    EXPECT_LE(budget.MostTaken(), 10u);

    DecodeBudget small(10);
    EXPECT_EQ(MostAtOnce(small, 30, 8), 1);
    EXPECT_EQ(small.MostTaken(), 30u);
}

TEST(DecodeBudget, TakesMoreOnlyWhereItFitsWithoutWaiting) {
    DecodeBudget budget(10);
    budget.Take(6);
    EXPECT_TRUE(budget.TryTakeMore(6, 20)); // all that is taken is the caller's
    EXPECT_EQ(budget.MostTaken(), 26u);
    DecodeBudget shared(10);
    shared.Take(6);
    shared.Take(3);
    EXPECT_FALSE(shared.TryTakeMore(3, 5));
    EXPECT_TRUE(shared.TryTakeMore(3, 1));
}

// Eight progressive pictures on eight threads, in a budget smaller than one of them: no more is
// held at once than one thread decoding them in turn holds, and the verdicts are the same.
TEST(CheckPictures, ManyThreadsTakeNoMoreAtOnceThanTheBudgetAllows) {
    test::TempDir disc;
    const test::JpegSpec spec{test::JpegKind::Rgb, 256, 192, true, 85};
    const std::string jpeg = test::EncodeJpeg(spec, test::PatternSamples(spec));
    std::vector<PictureUse> pictures;
    for (int n = 0; n < 8; ++n) {
        const std::string name = "p" + std::to_string(n) + ".jpg";
        pictures.push_back({disc.Write(name, n == 5 ? "not a picture" : jpeg), name, {name, 1}});
    }

    DecodeBudget alone(std::uint64_t{1} << 40);
    Findings oneThread;
    CheckPictures(pictures, 1, alone, {}, oneThread);

    DecodeBudget tight(1);
    Findings eightThreads;
    CheckPictures(pictures, 8, tight, {}, eightThreads);

    EXPECT_EQ(tight.MostTaken(), alone.MostTaken());
    ASSERT_EQ(eightThreads.size(), 1u); // the one that is no picture
    ASSERT_EQ(oneThread.size(), 1u);
    EXPECT_EQ(eightThreads[0].message, oneThread[0].message);
    EXPECT_EQ(eightThreads[0].where.file, "p5.jpg");
}

} // namespace
} // namespace disc::check
