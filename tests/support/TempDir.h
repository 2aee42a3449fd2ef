#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

namespace disc::test {

// A fresh temporary folder that tests, fuzzers and benchmarks write small disc trees into;
// removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir() {
#ifdef _WIN32
        std::random_device random;
        for (int attempt = 0; path_.empty(); ++attempt) {
            auto folder =
                std::filesystem::temp_directory_path() / ("disc-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder))
                path_ = folder;
            else if (attempt == 100)
                throw std::runtime_error("cannot make a temporary folder");
        }
#else
        std::string pattern =
            (std::filesystem::temp_directory_path() / "disc-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
#endif
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }

    // Writes `bytes` to `relative` (with "/" separators; UTF-8 on Windows, any bytes on
    // Linux), creating folders on the way; returns the file's path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / Relative(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // `relative` as a path: its bytes as they are on Linux, its UTF-8 text on Windows.
    static std::filesystem::path Relative(const std::string& relative) {
#ifdef _WIN32
        return std::filesystem::path(std::u8string(relative.begin(), relative.end()));
#else
        return relative;
#endif
    }

  private:
    std::filesystem::path path_;
};

} // namespace disc::test
