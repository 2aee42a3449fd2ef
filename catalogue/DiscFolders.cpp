#include "catalogue/DiscFolders.h"

#include "catalogue/Cp1251.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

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

size_t HeapBytes(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

FolderListing FolderListing::Read(const std::string& folder) {
    FolderListing listing;
    errno = 0;
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        listing.state_ = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG
                             ? State::Absent
                             : State::Unreadable;
        return listing;
    }
    listing.state_ = State::Listed;
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..")
            continue;
        listing.entries_.push_back(Entry{DiscNameKey(name), std::string(name)});
    }
    std::sort(listing.entries_.begin(), listing.entries_.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    listing.entries_.shrink_to_fit();
    listing.bytes_ =
        sizeof(FolderListing) + folder.size() + listing.entries_.capacity() * sizeof(Entry);
    for (const Entry& entry : listing.entries_)
        listing.bytes_ += HeapBytes(entry.key) + HeapBytes(entry.name);
    return listing;
}

const std::string* FolderListing::Find(std::string_view cp1251, std::string_view utf8) const {
    const std::string key = CatalogueNameKey(cp1251);
    const auto first =
        std::lower_bound(entries_.begin(), entries_.end(), key,
                         [](const Entry& e, const std::string& k) { return e.key < k; });
    auto last = first;
    while (last != entries_.end() && last->key == key)
        ++last;
    if (first == last)
        return nullptr;
    for (const std::string_view spelling : {utf8, cp1251}) {
        for (auto it = first; it != last; ++it) {
            if (it->name == spelling)
                return &it->name;
        }
    }
    return &first->name;
}

std::shared_ptr<const FolderListing> DiscFolders::Listing(const std::string& folder) {
    {
        const std::lock_guard lock(mutex_);
        const auto found = listings_.find(folder);
        if (found != listings_.end()) {
            order_.splice(order_.begin(), order_, found->second.place);
            return found->second.listing;
        }
    }
    // Read without holding the lock, so that other threads' look-ups go on meanwhile.
    auto listing = std::make_shared<const FolderListing>(FolderListing::Read(folder));
    const std::lock_guard lock(mutex_);
    ++foldersRead_;
    const auto found = listings_.find(folder);
    if (found != listings_.end())
        return found->second.listing; // another thread read it meanwhile
    KeepLocked(folder, listing);
    return listing;
}

void DiscFolders::KeepLocked(const std::string& folder,
                             std::shared_ptr<const FolderListing> listing) {
    const size_t bytes = listing->Bytes() + folder.size();
    if (bytes > budget_)
        return;
    while (bytes_ + bytes > budget_ && !order_.empty()) {
        const auto dropped = listings_.find(order_.back());
        bytes_ -= dropped->second.listing->Bytes() + dropped->first.size();
        listings_.erase(dropped);
        order_.pop_back();
    }
    order_.push_front(folder);
    listings_.emplace(folder, Remembered{std::move(listing), order_.begin()});
    bytes_ += bytes;
}

size_t DiscFolders::Bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

size_t DiscFolders::FoldersRead() const {
    const std::lock_guard lock(mutex_);
    return foldersRead_;
}

DiscFolders& DiscFolders::Shared() {
    static DiscFolders folders;
    return folders;
}

} // namespace disc
