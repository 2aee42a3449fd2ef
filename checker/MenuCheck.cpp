/*
 * Checks the menu file against the browser's fixed menu tables: which sections that have items the
 * user can reach, which empty captions hide a sub-item, which lines never show, and whether older
 * browsers read every line. MenuView answers from the file's lines whether a menu's or a
 * sub-item's caption holds text. CheckMenu first collects the reachable sections. It then reports
 * unreachable sections, hidden sub-items, unused lines and the line count, in that order.
 * SectionShowsPictures stands apart and tells whether any sub-item opens a section in the normal
 * layout.
 */
#include "checker/MenuCheck.h"

#include "browser/Navigation.h"
#include "checker/RecordCheck.h"

#include <array>
#include <optional>
#include <set>

namespace disc::check {

namespace {

// Every menu finding gives this as its file.
const char* const kMenuReportName = "DB/Menu.mob";

struct MenuView {
    const std::vector<std::string>& lines;

    bool LineEmpty(int n) const {
        // Lines are numbered from 1; a number past the end of the file counts as an empty line, so
        // a short menu file hides the entries whose captions it lacks.
        return n < 1 || n > int(lines.size()) || lines[size_t(n - 1)].empty();
    }
    bool MenuShown(int menu) const { return !LineEmpty(MenuCaptionLine(menu)); }
    // The line a sub-item's caption comes from, or 0 when the browser gives it none.
    static int CaptionLine(int menu, int subItem) {
        const MenuEntry& entry = MenuEntryFor(menu);
        // For a menu whose entry empties the fourth caption after placement, the last sub-item has
        // no caption line, whatever the file holds.
        if (subItem == kSubItemCount && entry.emptiesFourthCaptionAfterPlacement)
            return 0;
        return entry.captionLines[size_t(subItem - 1)];
    }
    bool SubItemShown(int menu, int subItem) const {
        // A sub-item shows only when it has a caption line and that line holds text.
        const int line = CaptionLine(menu, subItem);
        return line != 0 && !LineEmpty(line);
    }
};

std::optional<int> SectionOfSubItem(int menu, int subItem) {
    const SubItemAction& action = SubItemActionFor(menu, subItem);
    // Sub-items that do anything other than select a section give no section.
    if (action.kind != SubItemAction::Kind::Section)
        return std::nullopt;
    return action.section;
}

std::string SubItemName(int menu, int subItem) {
    return "sub-item " + std::to_string(subItem) + " of menu " + std::to_string(menu);
}

// Lines the browser takes a caption from.
std::set<int> CaptionLines() {
    std::set<int> used;
    for (int menu = 1; menu <= kMenuCount; ++menu) {
        used.insert(MenuCaptionLine(menu));
        for (int k = 1; k <= kSubItemCount; ++k) {
            // A zero, the emptied fourth caption, is left out, so its line counts as unused and
            // EmptiedAfterPlacement explains why.
            if (const int line = MenuView::CaptionLine(menu, k))
                used.insert(line);
        }
    }
    return used;
}

// A fourth sub-item's caption line whose text the browser sets and then empties.
bool EmptiedAfterPlacement(int line) {
    for (int menu = 1; menu <= kMenuCount; ++menu) {
        const MenuEntry& entry = MenuEntryFor(menu);
        // The fourth caption is the last entry of captionLines.
        if (entry.emptiesFourthCaptionAfterPlacement && entry.captionLines.back() == line)
            return true;
    }
    return false;
}

} // namespace

bool SectionShowsPictures(int section) {
    // Asked for every item: the menu tables are read once.
    static const std::array<bool, kSectionCount> shows = [] {
        std::array<bool, kSectionCount> sections{};
        for (int menu = 1; menu <= kMenuCount; ++menu) {
            for (int k = 1; k <= kSubItemCount; ++k) {
                const SubItemAction& action = SubItemActionFor(menu, k);
                // A single sub-item that opens the section in the normal layout is enough to make
                // it show pictures.
                if (action.kind == SubItemAction::Kind::Section && action.layout == Layout::Normal)
                    sections[size_t(action.section - 1)] = true;
            }
        }
        return sections;
    }();
    // Section numbers start at 1; any number out of range shows no pictures.
    return section >= 1 && section <= kSectionCount && shows[size_t(section - 1)];
}

void CheckMenu(const std::vector<std::string>& menuLines, const SectionSizes& sizes,
               Findings& findings) {
    const MenuView menu{menuLines};
    const auto items = [&](int section) { return sizes[size_t(section - 1)]; };

    // What the user can reach: a shown menu entry enters its section, a shown sub-item its own.
    std::set<int> reachable;
    for (int m = 1; m <= kMenuCount; ++m) {
        if (!menu.MenuShown(m))
            continue;
        // A shown menu's own section is reachable even when none of its sub-items show; sub-items
        // of a hidden menu never count.
        reachable.insert(MenuEntryFor(m).section);
        for (int k = 1; k <= kSubItemCount; ++k) {
            if (const auto section = SectionOfSubItem(m, k); section && menu.SubItemShown(m, k))
                reachable.insert(*section);
        }
    }

    for (int section = 1; section <= kSectionCount; ++section) {
        // A section with no items is not reported, even when nothing leads to it.
        if (items(section) == 0 || reachable.contains(section))
            continue;
        // Point at the first empty caption that would have led there.
        Location where{kMenuReportName, 0};
        std::string how;
        // The search stops at the first menu that gives a line, and within a menu it looks only at
        // the first sub-item leading to the section. If that sub-item has no caption line, the
        // next menu is tried; if no menu gives one, the line stays 0 (the whole file) and no
        // reason is added.
        for (int m = 1; m <= kMenuCount && where.line == 0; ++m) {
            for (int k = 1; k <= kSubItemCount; ++k) {
                if (SectionOfSubItem(m, k) != section)
                    continue;
                if (!menu.MenuShown(m)) {
                    where.line = MenuCaptionLine(m);
                    how = "menu " + std::to_string(m) + " has an empty caption";
                } else if (const int line = MenuView::CaptionLine(m, k)) {
                    where.line = line;
                    how = SubItemName(m, k) + " has an empty caption";
                }
                break;
            }
        }
        findings.push_back({Kind::SectionUnreachable, where,
                            "section " + std::to_string(section) + " has " +
                                std::to_string(items(section)) +
                                " items that no visible menu entry or sub-item leads to" +
                                (how.empty() ? "" : " (" + how + ")")});
    }

    // Empty captions that hide a way to a section the user can still reach otherwise.
    for (int m = 1; m <= kMenuCount; ++m) {
        if (!menu.MenuShown(m))
            continue;
        for (int k = 1; k <= kSubItemCount; ++k) {
            const auto section = SectionOfSubItem(m, k);
            const int line = MenuView::CaptionLine(m, k);
            // Sections with no items, or ones already reported as unreachable, are skipped so each
            // problem is reported once; a sub-item with no caption line is not reported here.
            if (!section || line == 0 || menu.SubItemShown(m, k) || items(*section) == 0 ||
                !reachable.contains(*section))
                continue;
            findings.push_back({Kind::EmptySubItemCaption,
                                {kMenuReportName, line},
                                SubItemName(m, k) +
                                    " has an empty caption and cannot be seen; "
                                    "it selects section " +
                                    std::to_string(*section) + " (" +
                                    std::to_string(items(*section)) + " items)"});
        }
    }

    const std::set<int> used = CaptionLines();
    for (int n = 1; n <= int(menuLines.size()); ++n) {
        // Empty lines are never reported, only text that no caption takes.
        if (menuLines[size_t(n - 1)].empty() || used.contains(n))
            continue;
        findings.push_back({Kind::MenuLineNeverShown,
                            {kMenuReportName, n},
                            EmptiedAfterPlacement(n)
                                ? "the browser empties this fourth sub-item's caption after "
                                  "placing it, so the text never shows"
                                : "no menu entry or sub-item takes its caption from this line"});
    }
    // The finding points at the first line older browsers drop, kOlderBrowserMenuLines + 1, and
    // quotes the highest caption line from the set above.
    if (menuLines.size() > size_t(kOlderBrowserMenuLines)) {
        findings.push_back({Kind::MenuLinesOverCapacity,
                            {kMenuReportName, kOlderBrowserMenuLines + 1},
                            std::to_string(menuLines.size()) +
                                " lines; older disc browsers read only the first " +
                                std::to_string(kOlderBrowserMenuLines) +
                                " lines of the menu file (no browser shows a caption past line " +
                                std::to_string(*used.rbegin()) + ")"});
    }
}

} // namespace disc::check
