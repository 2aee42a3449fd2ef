#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace disc::check {

// Errors lose an item or break an action; warnings work here but break elsewhere or look
// wrong; notes are for the publisher's information.
enum class Severity { Error, Warning, Note };

// Every kind of finding the checker reports. The names in the kind table are the stable ids of
// the machine-readable report.
enum class Kind {
    CatalogueFileMissing,
    CatalogueFileUnreadable,
    NotWindows1251,
    CtrlZEndsFile,
    CtrlZCutsLine,
    LoneCr,
    EmptyRecordLine,
    UnknownSectionCode,
    DuplicateLineLosesItem,
    DuplicateLine,
    LaunchTargetMissing,
    PathHoldsNul,
    PreviewMissing,
    FileItemsHaveNoPreview,
    EnlargedMissing,
    PictureBroken,
    FoundIgnoringCase,
    PathLeavesDisc,
    SectionUnreachable,
    EmptySubItemCaption,
    MenuLineNeverShown,
    SectionOverCapacity,
    RecordLinesOverCapacity,
    FieldsOverCapacity,
    MenuLinesOverCapacity,
    NameTooLong,
    NameHasForbiddenCharacter,
    NamesDifferOnlyInCase,
    FolderNotListed,
    UnusedFolders, // the last: kKindCount follows from it
};
constexpr std::size_t kKindCount = std::size_t(Kind::UnusedFolders) + 1;

struct KindInfo {
    Kind kind;
    Severity severity;
    std::string_view id;    // stable, for --json
    std::string_view title; // for the readable report
};

std::span<const KindInfo> KindTable();
const KindInfo& InfoFor(Kind kind);
std::string_view SeverityName(Severity severity);

// Where a finding lies: a catalogue file and line (1-based; 0 when the whole file is meant),
// or a path below the disc folder. All texts are UTF-8; paths use "/".
struct Location {
    std::string file;
    int line = 0;
};

struct Finding {
    Finding(Kind kind, Location where, std::string message, Location related = {})
        : kind(kind), where(std::move(where)), message(std::move(message)),
          related(std::move(related)) {}

    Kind kind;
    Location where;
    std::string message;
    Location related; // the other line of a duplicate; empty otherwise

    Severity severity() const { return InfoFor(kind).severity; }
};

// The findings of a check. Every finding is counted, but of each kind only the first
// kListedPerKind are kept with their place and message: a catalogue of millions of lines with
// one mistake in each says nothing in its millionth finding that the first hundred did not,
// and its report stays readable (and small).
class Findings {
  public:
    static constexpr std::size_t kListedPerKind = 100;

    Findings() = default;
    Findings(std::initializer_list<Finding> findings);

    void push_back(Finding finding);
    // Whether a finding of `kind` would still be listed; where not, Count() says enough and
    // its message need not be made.
    bool Lists(Kind kind) const { return Count(kind) < kListedPerKind; }
    // Counts a finding of `kind` that is not listed.
    void CountUnlisted(Kind kind) { ++counts_[std::size_t(kind)]; }
    // Adds `other`'s findings and counts after these.
    void Append(const Findings& other);

    // The listed findings.
    auto begin() const { return listed_.begin(); }
    auto end() const { return listed_.end(); }
    std::size_t size() const { return listed_.size(); }
    bool empty() const { return listed_.empty(); }
    const Finding& operator[](std::size_t i) const { return listed_[i]; }

    // How many findings of `kind` there were, listed or not.
    std::size_t Count(Kind kind) const { return counts_[std::size_t(kind)]; }
    std::size_t Unlisted(Kind kind) const;

    // Errors first, findings of one kind together, in the order they were found.
    void SortBySeverityAndKind();

  private:
    std::vector<Finding> listed_;
    std::array<std::size_t, kKindCount> counts_{};
};

} // namespace disc::check
