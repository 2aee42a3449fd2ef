#include "files/DiscPath.h"

#include "files/DiscPathSteps.h"
#include "text/WideText.h"

namespace disc {

namespace {

// Windows matches names without regard to letter case itself: each name is only turned into
// the system's wide text, as Windows reads Windows-1251 bytes, without the trailing dots and
// spaces Windows would drop (no name on a Windows disc ends in them).
class Walk {
  public:
    struct NoState {};

    explicit Walk(const std::filesystem::path& root) : path_(root.native(), L'\\') {}

    void Name(std::string_view cp1251) {
        path_.Append(BytesToWide(WithoutTrailingDotsAndSpaces(cp1251), kCodePage1251), {});
    }
    void Up() { path_.Up({}); }
    std::wstring Finish(bool trailingSeparator) { return path_.Finish(trailingSeparator); }

  private:
    ResolvedPathText<std::wstring, NoState> path_;
};

} // namespace

std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    Walk walk(root);
    const bool trailingSeparator = WalkDiscPath(windowsPath, walk);
    return walk.Finish(trailingSeparator);
}

} // namespace disc
