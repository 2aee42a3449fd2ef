#include "files/FolderListing.h"

#include "text/Cp1251.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <limits>
#include <mutex>
#include <numeric>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unordered_map>

namespace disc {

namespace {

// The name's text: UTF-8 when its bytes are, Windows-1251 otherwise.
std::u16string NameText(std::string_view bytes) {
    std::u16string out(bytes.size() + 1, u'\0');
    int32_t length = 0;
    int32_t substitutions = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, bytes.data(), static_cast<int32_t>(bytes.size()), 0xFFFD,
                         &substitutions, &status);
    if (U_FAILURE(status) || substitutions > 0)
        return Cp1251ToUtf16(bytes);
    out.resize(static_cast<size_t>(length));
    return out;
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// ASCII folds to lower case and nothing else.
std::string AsciiKey(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return out;
}

// The key two names share when they are equal without regard to case: the text's full case
// folding, in UTF-8.
std::string FoldedKey(const std::u16string& text) {
    // Full case folding grows a code unit into at most three.
    std::u16string folded(text.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), static_cast<int32_t>(folded.size()),
                      reinterpret_cast<const UChar*>(text.data()),
                      static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return {};
    std::string out(static_cast<size_t>(length) * 3, '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length,
                reinterpret_cast<const UChar*>(folded.data()), length, &status);
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

// The key of a name on disc (UTF-8, or else Windows-1251) and of a catalogue name (Windows-1251).
std::string DiscNameKey(std::string_view bytes) {
    return IsAscii(bytes) ? AsciiKey(bytes) : FoldedKey(NameText(bytes));
}

std::string CatalogueNameKey(std::string_view cp1251) {
    return IsAscii(cp1251) ? AsciiKey(cp1251) : FoldedKey(Cp1251ToUtf16(cp1251));
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using OpenDir = std::unique_ptr<DIR, DirCloser>;

// The next entry, or null at the end (errno 0) or on an error (errno set).
const dirent* NextEntry(DIR* dir) {
    errno = 0;
    return ::readdir(dir);
}

bool IsDotOrDotDot(std::string_view name) {
    return name == "." || name == "..";
}

} // namespace

// The look-ups in a folder too large to list: exact spellings are asked of the system; a name
// found only without regard to case costs one reading of the folder, and the answer is kept
// (within a quarter of what a listing may hold, and at most kMostRemembered; forgotten all at
// once when full) for the next time it is asked.
class FolderListing::NameByName {
  public:
    static constexpr size_t kMostRemembered = size_t{64} << 10;

    NameByName(std::string folder, size_t maxBytes, ReadCounter reads)
        : folder_(std::move(folder)), reads_(std::move(reads)),
          mostRemembered_(std::min(kMostRemembered, maxBytes / 4)) {}

    size_t Bytes() const { return sizeof(*this) + folder_.capacity() + mostRemembered_; }

    std::optional<std::string> Find(std::string_view cp1251, std::string_view utf8) const {
        if (Exists(utf8))
            return std::string(utf8);
        if (cp1251 != utf8 && Exists(cp1251))
            return std::string(cp1251);
        std::string key = CatalogueNameKey(cp1251);
        {
            const std::lock_guard lock(mutex_);
            const auto found = remembered_.find(key);
            if (found != remembered_.end())
                return found->second;
        }
        // Read without holding the lock, so that other look-ups go on meanwhile.
        bool complete = false;
        std::optional<std::string> name = Scan(key, complete);
        if (!complete)
            return name;
        const std::lock_guard lock(mutex_);
        const size_t bytes = key.size() + (name ? name->size() : 0) + kEntryOverhead;
        if (rememberedBytes_ + bytes > mostRemembered_) {
            remembered_.clear();
            rememberedBytes_ = 0;
        }
        if (bytes <= mostRemembered_ && remembered_.emplace(std::move(key), name).second)
            rememberedBytes_ += bytes;
        return name;
    }

  private:
    // A remembered answer's strings and hash node beside their text.
    static constexpr size_t kEntryOverhead = 2 * sizeof(std::string) + 48;

    bool Exists(std::string_view name) const {
        struct stat status;
        const std::string path = folder_ + '/' + std::string(name);
        return ::lstat(path.c_str(), &status) == 0;
    }

    // The first in byte order of the names whose key is `key`, reading the folder through;
    // `complete` tells whether it was read to its end.
    std::optional<std::string> Scan(const std::string& key, bool& complete) const {
        const OpenDir dir(::opendir(folder_.c_str()));
        if (!dir)
            return std::nullopt;
        ++*reads_;
        std::optional<std::string> first;
        while (const dirent* e = NextEntry(dir.get())) {
            const std::string_view name(e->d_name);
            if (!IsDotOrDotDot(name) && (!first || name < *first) && DiscNameKey(name) == key)
                first = std::string(name);
        }
        complete = errno == 0;
        return first;
    }

    const std::string folder_;
    const ReadCounter reads_;
    const size_t mostRemembered_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::optional<std::string>> remembered_;
    mutable size_t rememberedBytes_ = 0;
};

FolderListing::FolderListing(State state) : state_(state) {}

FolderListing::~FolderListing() = default;

std::shared_ptr<const FolderListing> FolderListing::Missing(int error) {
    static const std::shared_ptr<const FolderListing> absent(new FolderListing(State::Absent));
    static const std::shared_ptr<const FolderListing> unreadable(
        new FolderListing(State::Unreadable));
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG ? absent : unreadable;
}

std::shared_ptr<const FolderListing> FolderListing::Read(const std::string& folder, size_t maxBytes,
                                                         const ReadCounter& reads) {
    errno = 0;
    const OpenDir dir(::opendir(folder.c_str()));
    if (!dir)
        return Missing(errno);
    struct stat status;
    if (::fstat(::dirfd(dir.get()), &status) != 0)
        return Missing(errno);
    ++*reads;
    std::shared_ptr<FolderListing> listing(new FolderListing(State::Listed));
    listing->id_ = FolderId{status.st_dev, status.st_ino};

    // Places in the text are 32-bit, and what is held is counted as it is read: the text, an
    // entry and a place in the order by name for each name.
    constexpr size_t kPerName = sizeof(Entry) + sizeof(uint32_t);
    const size_t most = std::min<size_t>(maxBytes, std::numeric_limits<uint32_t>::max());
    std::string& text = listing->text_;
    std::vector<Entry>& entries = listing->entries_;
    bool tooLarge = false;
    while (const dirent* e = NextEntry(dir.get())) {
        const std::string_view name(e->d_name);
        if (IsDotOrDotDot(name))
            continue;
        const std::string key = DiscNameKey(name);
        const bool ownKey = key != name;
        const size_t grown = sizeof(FolderListing) + text.size() + name.size() +
                             (ownKey ? key.size() : 0) + (entries.size() + 1) * kPerName;
        if (grown > most || key.size() > std::numeric_limits<uint16_t>::max()) {
            tooLarge = true;
            break;
        }
        Entry entry{static_cast<uint32_t>(text.size()), static_cast<uint32_t>(text.size()),
                    static_cast<uint16_t>(name.size()), static_cast<uint16_t>(key.size())};
        text += name;
        if (ownKey) {
            entry.key = static_cast<uint32_t>(text.size());
            text += key;
        }
        entries.push_back(entry);
    }
    if (!tooLarge && errno != 0) {
        // Stopped by an error: what was read is not the whole folder.
        return Missing(errno);
    }
    if (tooLarge) {
        auto unlisted = std::shared_ptr<FolderListing>(new FolderListing(State::Unlisted));
        unlisted->id_ = listing->id_;
        unlisted->unlisted_ = std::make_unique<NameByName>(folder, maxBytes, reads);
        unlisted->bytes_ = sizeof(FolderListing) + unlisted->unlisted_->Bytes();
        return unlisted;
    }

    const FolderListing& l = *listing;
    std::sort(entries.begin(), entries.end(), [&l](const Entry& a, const Entry& b) {
        const std::string_view keyA = l.KeyOf(a);
        const std::string_view keyB = l.KeyOf(b);
        return keyA != keyB ? keyA < keyB : l.NameOf(a) < l.NameOf(b);
    });
    listing->byName_.resize(entries.size());
    std::iota(listing->byName_.begin(), listing->byName_.end(), uint32_t{0});
    std::sort(listing->byName_.begin(), listing->byName_.end(), [&l](uint32_t a, uint32_t b) {
        return l.NameOf(l.entries_[a]) < l.NameOf(l.entries_[b]);
    });
    text.shrink_to_fit();
    entries.shrink_to_fit();
    listing->bytes_ = sizeof(FolderListing) + text.capacity() + entries.capacity() * sizeof(Entry) +
                      listing->byName_.capacity() * sizeof(uint32_t);
    return listing;
}

std::optional<std::string> FolderListing::Find(std::string_view cp1251,
                                               std::string_view utf8) const {
    switch (state_) {
    case State::Listed:
        return FindListed(cp1251, utf8);
    case State::Unlisted:
        return unlisted_->Find(cp1251, utf8);
    case State::Absent:
    case State::Unreadable:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> FolderListing::FindListed(std::string_view cp1251,
                                                     std::string_view utf8) const {
    for (const std::string_view spelling : {utf8, cp1251}) {
        const auto found = std::lower_bound(
            byName_.begin(), byName_.end(), spelling,
            [this](uint32_t e, std::string_view s) { return NameOf(entries_[e]) < s; });
        if (found != byName_.end() && NameOf(entries_[*found]) == spelling)
            return std::string(spelling);
    }
    const std::string key = CatalogueNameKey(cp1251);
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), key,
                         [this](const Entry& e, std::string_view k) { return KeyOf(e) < k; });
    if (found == entries_.end() || KeyOf(*found) != key)
        return std::nullopt;
    return std::string(NameOf(*found));
}

} // namespace disc
