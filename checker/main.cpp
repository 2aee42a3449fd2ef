// disc-check: reads a disc folder the way the browser does and reports what its publisher must
// fix or know. Exit status 0 without errors, 1 with errors, 2 when the folder cannot be read.

#include "checker/DiscCheck.h"
#include "checker/Report.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int kExitClean = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUnreadable = 2;

constexpr std::string_view kUsage = "usage: disc-check [--json] DISC_FOLDER\n"
                                    "Checks a disc folder (the one that holds DB/ and Data/).\n";

// A bar on standard error, redrawn in place.
void DrawProgress(std::size_t done, std::size_t total) {
    constexpr int kWidth = 40;
    // A total of zero draws a full bar. Done 3 of 12 gives 3*40/12 = 10 '#' characters.
    const int filled = total ? int(done * kWidth / total) : kWidth;
    std::string bar(size_t(filled), '#');
    bar.resize(kWidth, '.');
    std::fprintf(stderr, "\rpictures [%s] %zu/%zu", bar.c_str(), done, total);
    // After the last step the line is overwritten with spaces wider than the label and bar, so the
    // report starts on a clean line.
    if (done == total)
        std::fprintf(stderr, "\r%*s\r", kWidth + 32, "");
    std::fflush(stderr);
}

} // namespace

int main(int argc, char** argv) {
    bool json = false;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return kExitClean;
        } else if (arg.starts_with("-") || folder) {
            std::cerr << "disc-check: unexpected argument " << arg << "\n" << kUsage;
            return kExitUnreadable;
        } else {
            folder = argv[i];
        }
    }
    if (!folder) {
        std::cerr << kUsage;
        return kExitUnreadable;
    }
    if (const auto problem = disc::check::DiscFolderProblem(folder)) {
        std::cerr << "disc-check: " << *problem << "\n";
        return kExitUnreadable;
    }

    disc::check::CheckOptions options;
    // The bar is drawn only when standard error is a terminal, so redirected output gets no
    // carriage-return lines.
    if (::isatty(STDERR_FILENO))
        options.progress = DrawProgress;
    const auto findings = disc::check::CheckDisc(folder, options);
    if (json)
        disc::check::WriteJsonReport(std::cout, folder, findings);
    else
        disc::check::WriteTextReport(std::cout, folder, findings);
    std::cout.flush();
    // The status is 1 only when some finding counts as an error. Other findings alone still give
    // 0.
    return disc::check::CountFindings(findings).errors > 0 ? kExitErrors : kExitClean;
}
