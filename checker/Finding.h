#pragma once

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
    UnusedFolders,
};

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

using Findings = std::vector<Finding>;

} // namespace disc::check
