/*
 * Holds the table that gives each finding kind its severity, stable id and title, and the Findings
 * container, which counts every finding but keeps only the first kListedPerKind of each kind.
 * push_back and Append keep a count for each kind beside the vector of listed findings. Callers
 * use Lists and CountUnlisted to skip building messages that would not be kept.
 * SortBySeverityAndKind orders the listed findings for the report.
 */
#include "checker/Finding.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace disc::check {

namespace {

using enum Severity;

// Rows are found through their kind field, not their position, so their order need not follow the
// enum; the static_assert below checks only that there are as many rows as kinds.
constexpr std::array kKinds{
    KindInfo{Kind::CatalogueFileMissing, Error, "catalogue-file-missing", "catalogue file missing"},
    KindInfo{Kind::CatalogueFileUnreadable, Error, "catalogue-file-unreadable",
             "catalogue file unreadable"},
    KindInfo{Kind::NotWindows1251, Warning, "not-windows-1251", "text not in Windows-1251"},
    KindInfo{Kind::CtrlZEndsFile, Error, "ctrl-z-ends-file", "Ctrl+Z ends the file early"},
    KindInfo{Kind::CtrlZCutsLine, Warning, "ctrl-z-cuts-line", "Ctrl+Z cuts a line short"},
    KindInfo{Kind::LoneCr, Warning, "lone-cr", "CR without LF"},
    KindInfo{Kind::EmptyRecordLine, Note, "empty-record-line", "empty record line"},
    KindInfo{Kind::UnknownSectionCode, Error, "unknown-section-code",
             "line of no section (shows nowhere)"},
    KindInfo{Kind::DuplicateLineLosesItem, Error, "duplicate-line-loses-item",
             "duplicate line drops an item"},
    KindInfo{Kind::DuplicateLine, Warning, "duplicate-line", "duplicate line dropped"},
    KindInfo{Kind::LaunchTargetMissing, Error, "launch-target-missing", "launch target missing"},
    KindInfo{Kind::PathHoldsNul, Error, "path-holds-nul",
             "path with a NUL byte (the item cannot be opened)"},
    KindInfo{Kind::PreviewMissing, Warning, "preview-missing", "preview picture missing"},
    KindInfo{Kind::FileItemsHaveNoPreview, Note, "file-items-have-no-preview",
             "file items have no preview"},
    KindInfo{Kind::EnlargedMissing, Warning, "enlarged-missing", "enlarged picture missing"},
    KindInfo{Kind::PictureBroken, Error, "picture-broken", "picture cannot be shown"},
    KindInfo{Kind::FoundIgnoringCase, Warning, "found-ignoring-case",
             "path found only by ignoring letter case"},
    KindInfo{Kind::PathLeavesDisc, Error, "path-leaves-disc", "path leaves the disc folder"},
    KindInfo{Kind::SectionUnreachable, Error, "section-unreachable",
             "section with items cannot be reached"},
    KindInfo{Kind::EmptySubItemCaption, Warning, "empty-sub-item-caption",
             "empty caption for a section with items"},
    KindInfo{Kind::MenuLineNeverShown, Note, "menu-line-never-shown", "menu line never shown"},
    KindInfo{Kind::SectionOverCapacity, Warning, "section-over-500",
             "section of more items than older disc browsers show (500)"},
    KindInfo{Kind::RecordLinesOverCapacity, Warning, "record-lines-over-1000",
             "more record lines than older disc browsers read (1000)"},
    KindInfo{Kind::FieldsOverCapacity, Warning, "fields-over-18",
             "line of more fields than older disc browsers keep (18)"},
    KindInfo{Kind::MenuLinesOverCapacity, Warning, "menu-lines-over-100",
             "menu file of more lines than older disc browsers read (100)"},
    KindInfo{Kind::NameTooLong, Error, "name-too-long", "name over 64 characters (Joliet)"},
    KindInfo{Kind::NameHasForbiddenCharacter, Error, "name-forbidden-character",
             "name with a character Windows forbids"},
    KindInfo{Kind::NamesDifferOnlyInCase, Error, "names-differ-only-in-case",
             "names that differ only in letter case"},
    KindInfo{Kind::FolderNotListed, Error, "folder-not-listed",
             "folder that cannot be listed (left unchecked)"},
    KindInfo{Kind::UnusedFolders, Note, "unused-folders", "folders no item uses"},
};

static_assert(kKinds.size() == kKindCount, "every kind has a row");

} // namespace

Findings::Findings(std::initializer_list<Finding> findings) {
    for (const Finding& finding : findings)
        push_back(finding);
}

void Findings::push_back(Finding finding) {
    // The count is tested before it is raised: the 100th finding of a kind (count 99 before) is
    // listed, while the 101st is only counted.
    if (counts_[std::size_t(finding.kind)]++ < kListedPerKind)
        listed_.push_back(std::move(finding));
}

void Findings::Append(const Findings& other) {
    // Other's listed findings are kept while this side still has room for their kind, and each one
    // is counted whether kept or not.
    for (const Finding& finding : other.listed_) {
        if (counts_[std::size_t(finding.kind)] < kListedPerKind)
            listed_.push_back(finding);
        ++counts_[std::size_t(finding.kind)];
    }
    // Then the findings other only counted are added: if other has a count of 250 for a kind with
    // 100 listed, the loop above added 100 and this adds 150.
    for (std::size_t k = 0; k < kKindCount; ++k)
        counts_[k] += other.counts_[k] - std::min(other.counts_[k], kListedPerKind);
}

std::size_t Findings::Unlisted(Kind kind) const {
    const std::size_t count = Count(kind);
    // A count of 250 gives 150; a count of 40 gives 0 instead of wrapping below zero.
    return count - std::min(count, kListedPerKind);
}

void Findings::SortBySeverityAndKind() {
    // The sort is stable, so findings of one kind keep the order they were found in; severities
    // compare by enum order with Error first, then kinds by enum order.
    std::stable_sort(listed_.begin(), listed_.end(), [](const Finding& a, const Finding& b) {
        return std::pair(a.severity(), a.kind) < std::pair(b.severity(), b.kind);
    });
}

std::span<const KindInfo> KindTable() {
    return kKinds;
}

const KindInfo& InfoFor(Kind kind) {
    // A linear scan over the rows; a kind without a row is a logic error and throws.
    for (const auto& info : kKinds) {
        if (info.kind == kind)
            return info;
    }
    throw std::logic_error("finding kind without a table row");
}

std::string_view SeverityName(Severity severity) {
    switch (severity) {
    case Error:
        return "error";
    case Warning:
        return "warning";
    case Note:
        return "note";
    }
    // Reached only for a value outside the enum, which is named "note".
    return "note";
}

} // namespace disc::check
