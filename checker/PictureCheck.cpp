#include "checker/PictureCheck.h"

#include "checker/PathCheck.h"
#include "errors/ErrorBoxText.h"
#include "errors/Failure.h"
#include "picture/JpegPicture.h"
#include "picture/PictureFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace disc::check {

namespace {

// What decoding a picture may take besides its file's bytes: its pixels, and for a
// progressive picture libjpeg's coefficients of the whole picture, two bytes a sample of each
// component (four in CMYK) at most.
std::uint64_t DecodeNeed(const JpegPicture& picture) {
    const std::uint64_t pixels = std::uint64_t(picture.Width()) * std::uint64_t(picture.Height());
    const std::uint64_t pixelBytes = picture.IsGreyscale() ? 1 : 3;
    const std::uint64_t components = picture.IsGreyscale() ? 1 : 4;
    return pixels * (pixelBytes + 2 * components);
}

// Bytes taken from the budget, given back when the decode ends however it ends.
class Taken {
  public:
    explicit Taken(DecodeBudget& budget) : budget_(budget) {}
    ~Taken() { budget_.Give(bytes_); }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;

    std::uint64_t bytes() const { return bytes_; }
    void Take(std::uint64_t bytes) {
        budget_.Take(bytes);
        bytes_ += bytes;
    }
    bool TryTakeMore(std::uint64_t more) {
        if (!budget_.TryTakeMore(bytes_, more))
            return false;
        bytes_ += more;
        return true;
    }
    void GiveAll() {
        budget_.Give(bytes_);
        bytes_ = 0;
    }

  private:
    DecodeBudget& budget_;
    std::uint64_t bytes_ = 0;
};

// Blocks of this size and more (a big picture's file bytes, pixels and coefficients) are
// mapped on their own and handed back to the system as soon as they are freed. The
// allocator's own line moves up to the size of the last such block freed, up to 32 MB: past
// that, a big picture's file bytes come from the pool of the thread that read them, which
// keeps them once freed, so each decoding thread would hold one more file's bytes.
constexpr std::size_t kMappedFromBytes = std::size_t{4} << 20;

void MapBigBlocksOnTheirOwn() {
#if defined(__GLIBC__)
    static const int set = ::mallopt(M_MMAP_THRESHOLD, int(kMappedFromBytes));
    (void)set;
#endif
}

// Loads and decodes the picture as the browser does, taking from the budget first what the
// file's bytes and the decode will need. Throws as the browser's picture code does.
void LoadAndDecode(const std::filesystem::path& file, DecodeBudget& budget) {
    std::error_code ec;
    const std::uint64_t fileBytes = std::filesystem::file_size(file, ec);
    Taken taken(budget);
    // A bigger file is refused before it is read.
    taken.Take(ec || fileBytes > kMaxPictureFileBytes ? 0 : fileBytes);
    std::optional<JpegPicture> picture(JpegPicture::Load(file));
    const std::uint64_t need = DecodeNeed(*picture);
    if (!taken.TryTakeMore(need)) {
        // Wait for room holding nothing, then read the file again.
        picture.reset();
        const std::uint64_t all = taken.bytes() + need;
        taken.GiveAll();
        taken.Take(all);
        picture.emplace(JpegPicture::Load(file));
    }
    picture->Decode();
}

} // namespace

std::optional<std::string> PictureProblem(const std::filesystem::path& file, DecodeBudget& budget) {
    MapBigBlocksOnTheirOwn();
    try {
        LoadAndDecode(file, budget);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return ErrorBoxText(OutOfMemory().what());
    } catch (const std::exception& failure) {
        return ErrorBoxText(failure.what());
    }
}

void CheckPictures(const std::vector<PictureUse>& pictures, unsigned threads, DecodeBudget& budget,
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
            auto problem = PictureProblem(pictures[i].file, budget);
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
