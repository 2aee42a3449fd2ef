#include "checker/PictureCheck.h"

#include "browser/ErrorBoxText.h"
#include "browser/JpegPicture.h"
#include "catalogue/Failure.h"
#include "checker/PathCheck.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

namespace disc::check {

std::optional<std::string> PictureProblem(const std::filesystem::path& file) {
    try {
        JpegPicture picture = JpegPicture::Load(file);
        picture.Decode();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return ErrorBoxText(OutOfMemory().what());
    } catch (const std::exception& failure) {
        return ErrorBoxText(failure.what());
    }
}

void CheckPictures(const std::vector<PictureUse>& pictures, unsigned threads,
                   const Progress& progress, Findings& findings,
                   const std::function<void()>& meanwhile) {
    const size_t total = pictures.size();
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = unsigned(std::min<size_t>(threads, std::max<size_t>(total, 1)));

    std::vector<std::optional<std::string>> problems(total);
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    size_t done = 0;

    const auto work = [&] {
        for (size_t i = next++; i < total; i = next++) {
            auto problem = PictureProblem(pictures[i].file);
            const std::lock_guard lock(mutex);
            problems[i] = std::move(problem);
            ++done;
            changed.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work);

    {
        std::unique_lock lock(mutex);
        size_t shown = 0;
        lock.unlock();
        if (progress)
            progress(0, total);
        if (meanwhile)
            meanwhile();
        lock.lock();
        // Decodes may finish while the first report is drawn; every count is still shown up
        // to the last.
        while (shown < total) {
            changed.wait(lock, [&] { return done != shown; });
            shown = done;
            if (progress) {
                lock.unlock();
                progress(shown, total);
                lock.lock();
            }
        }
    }
    workers.clear(); // joins

    for (size_t i = 0; i < total; ++i) {
        if (problems[i]) {
            findings.push_back({Kind::PictureBroken, pictures[i].where,
                                "\"" + ReportedWindowsPath(pictures[i].windowsPath) +
                                    "\": the browser reports \"" + *problems[i] + "\""});
        }
    }
}

} // namespace disc::check
