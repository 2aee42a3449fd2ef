/*
 * Keeps the live state of every control in the window table and paints the controls that have no
 * window of their own. The constructor builds one entry per spec, sizes labels by measuring them
 * and indexes the named ones. SetParentWindow and SetParentOrigin must be called first, because
 * painting, hit testing, invalidating and screen mapping all read those per-parent arrays. Paint
 * walks the entries in table order, so later ones cover earlier ones, and ControlAt walks them
 * backwards, so both agree on which control is on top.
 */
#include "win32/ControlSet.h"

#include <algorithm>

namespace disc::win32 {

namespace {

using layout::Kind;

// Thickness in pixels of the outline colour left showing on each side of a shape.
constexpr int kOutlineWidth = 2;

RECT Offset(RECT r, POINT by) {
    ::OffsetRect(&r, by.x, by.y);
    return r;
}

// An opaque ExtTextOutW with no text paints the background colour over the rectangle without
// needing a brush.
void FillColour(HDC dc, const RECT& r, Rgb colour) {
    ::SetBkColor(dc, ToColorRef(colour));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// A filled rectangle with its outline inside its bounds: filled areas rather than a pen, pixel
// for pixel as the Linux program draws it.
void DrawShape(HDC dc, const RECT& bounds, Rgb fill) {
    FillColour(dc, bounds, colour::Outline);
    RECT inner = bounds;
    ::InflateRect(&inner, -kOutlineWidth, -kOutlineWidth);
    // A shape no more than twice the outline wide or tall stays all outline colour.
    if (inner.right > inner.left && inner.bottom > inner.top)
        FillColour(dc, inner, fill);
}

} // namespace

bool IsWindowed(Kind kind) {
    return kind == Kind::Panel || kind == Kind::ListControl || kind == Kind::ScrollBar ||
           kind == Kind::ScrollBox;
}

ControlSet::ControlSet() {
    const auto& specs = layout::Controls();
    entries_.reserve(specs.size()); // entries never move: the lookups point at them
    for (const layout::ControlSpec& spec : specs) {
        ControlEntry& entry = entries_.emplace_back();
        entry.spec = &spec;
        entry.bounds = {spec.left, spec.top, spec.left + spec.width, spec.top + spec.height};
        entry.visible = spec.visible;
        entry.handCursor = spec.handCursor;
        // A label's table size is only a starting point, and it takes the size it measures: an
        // auto-sized caption that measures 57 by 13 gets right = left + 57.
        if (spec.kind == Kind::Label) {
            entry.label = std::make_unique<Label>(spec);
            const SIZE size = entry.label->Measure({spec.width, spec.height});
            entry.bounds.right = entry.bounds.left + size.cx;
            entry.bounds.bottom = entry.bounds.top + size.cy;
        }
        // Controls whose id is Count have no name and are reached only through All or ByRole.
        if (spec.id != Control::Count)
            byName_[static_cast<std::size_t>(spec.id)] = &entry;
    }
}

ControlEntry* ControlSet::ByRole(layout::Role role) {
    for (ControlEntry& entry : entries_) {
        if (entry.spec->role == role)
            return &entry;
    }
    return nullptr;
}

void ControlSet::SetParentWindow(layout::Parent parent, HWND window) {
    parentWindows_[static_cast<std::size_t>(parent)] = window;
}

void ControlSet::SetParentOrigin(layout::Parent parent, POINT origin) {
    parentOrigins_[static_cast<std::size_t>(parent)] = origin;
}

RECT ControlSet::ScreenBounds(const ControlEntry& entry) const {
    const auto parent = static_cast<std::size_t>(entry.spec->parent);
    RECT r = Offset(entry.bounds, parentOrigins_[parent]);
    ::MapWindowPoints(parentWindows_[parent], nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ControlSet::Invalidate(const ControlEntry& entry, const RECT& before) {
    if (IsWindowed(entry.spec->kind))
        return; // it paints itself
    const auto parent = static_cast<std::size_t>(entry.spec->parent);
    const HWND window = parentWindows_[parent];
    if (!window)
        return;
    RECT area{};
    ::UnionRect(&area, &before, &entry.bounds);
    area = Offset(area, parentOrigins_[parent]);
    // The children too: the keyboard's list shows the controls behind it.
    ::RedrawWindow(window, &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ControlSet::Remeasure(ControlEntry& entry) {
    const SIZE size = entry.label->Measure(
        {entry.bounds.right - entry.bounds.left, entry.bounds.bottom - entry.bounds.top});
    entry.bounds.right = entry.bounds.left + size.cx;
    entry.bounds.bottom = entry.bounds.top + size.cy;
}

ControlEntry* ControlSet::ControlAt(layout::Parent parent, POINT point) {
    const POINT origin = parentOrigins_[static_cast<std::size_t>(parent)];
    const POINT at{point.x - origin.x, point.y - origin.y};
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->spec->parent == parent && it->visible && !IsWindowed(it->spec->kind) &&
            ::PtInRect(&it->bounds, at))
            return &*it;
    }
    return nullptr;
}

void ControlSet::Paint(layout::Parent parent, HDC dc, const RECT& clip) {
    const POINT origin = parentOrigins_[static_cast<std::size_t>(parent)];
    for (ControlEntry& entry : entries_) {
        if (entry.spec->parent != parent || !entry.visible || IsWindowed(entry.spec->kind))
            continue;
        const RECT bounds = Offset(entry.bounds, origin);
        RECT shown{};
        if (!::IntersectRect(&shown, &bounds, &clip))
            continue;
        // The clip limits the control's drawing to its shown part, and RestoreDC removes it again
        // before the next control is drawn.
        const int saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
        Draw(entry, dc, bounds, shown);
        ::RestoreDC(dc, saved);
    }
}

void ControlSet::Draw(ControlEntry& entry, HDC dc, const RECT& bounds, const RECT& clip) {
    const layout::ControlSpec& spec = *entry.spec;
    switch (spec.kind) {
    case Kind::Picture: {
        // Moves the clip into the control's own pixels: with bounds.left 10 and clip.left 15, the
        // picture is drawn from its column 5.
        const RECT part = Offset(clip, {-bounds.left, -bounds.top});
        art_.Draw(dc, spec.art, part, bounds.left, bounds.top);
        break;
    }
    case Kind::Shape:
        DrawShape(dc, bounds,
                  spec.role == layout::Role::TabBar ? colour::TabBar : colour::FrameFill);
        break;
    case Kind::Label:
        entry.label->Draw(dc, bounds, clip);
        break;
    case Kind::PreviewBox:
        preview_.Draw(dc, bounds);
        break;
    // Click areas draw nothing, and windowed controls paint themselves.
    case Kind::ClickArea:
    case Kind::Panel:
    case Kind::ListControl:
    case Kind::ScrollBar:
    case Kind::ScrollBox:
        break;
    }
}

} // namespace disc::win32
