#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace disc {

// How a catalogue path's text reads, the same on every system: "\" and "/" separate names,
// empty and "." names are skipped, and ".." takes back the name before it, which the walk
// does. Calls walk.Name(name) and walk.Up() in order; returns whether a separator ends the
// path.
template <class Walk> bool WalkDiscPath(std::string_view windowsPath, Walk& walk) {
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    bool trailingSeparator = false;
    std::size_t i = 0;
    while (i < windowsPath.size()) {
        std::size_t end = i;
        while (end < windowsPath.size() && !isSeparator(windowsPath[end]))
            ++end;
        const std::string_view name = windowsPath.substr(i, end - i);
        trailingSeparator = end < windowsPath.size();
        i = end + 1;
        if (name.empty() || name == ".")
            continue;
        if (name == "..")
            walk.Up();
        else
            walk.Name(name);
    }
    return trailingSeparator;
}

// The name Windows takes a catalogue name for: without its trailing dots and spaces ("Game." and
// "Game " name "Game"). A name of nothing else stays as it is.
inline std::string_view WithoutTrailingDotsAndSpaces(std::string_view name) {
    const std::size_t last = name.find_last_not_of(". ");
    return last == std::string_view::npos ? name : name.substr(0, last + 1);
}

// The resolved path's text as a walk builds it from the root, in the system's own string of
// names. Each name keeps the walk's `State` from before it, so that a ".." taking the name
// back returns the walk to exactly that state. The text is one string, so a walk takes time
// in proportion to the path's length however many names it has.
template <class String, class State> class ResolvedPathText {
  public:
    using Char = typename String::value_type;

    ResolvedPathText(String root, Char separator) : text_(std::move(root)), separator_(separator) {}

    const String& text() const { return text_; }

    // Whether the text names the root, or a folder above it that ".." reached.
    bool AtRootOrAbove() const { return steps_.empty() || steps_.back().up; }

    void Append(std::basic_string_view<Char> name, State before) {
        steps_.push_back(Step{text_.size(), std::move(before), false});
        AppendText(name);
    }

    // ".." takes back the name before it, as Windows does with the text of a path, and gives
    // the state from before that name. Above the root it stays in the path and climbs beside
    // and above the root folder; then it gives nothing.
    std::optional<State> Up(State current) {
        if (!steps_.empty() && !steps_.back().up) {
            Step& last = steps_.back();
            text_.resize(last.length);
            std::optional<State> before(std::move(last.state));
            steps_.pop_back();
            return before;
        }
        steps_.push_back(Step{text_.size(), std::move(current), true});
        const Char dots[] = {'.', '.'};
        AppendText(std::basic_string_view<Char>(dots, 2));
        return std::nullopt;
    }

    String Finish(bool trailingSeparator) {
        if (trailingSeparator && !text_.empty() && !EndsWithSeparator())
            text_ += separator_;
        return std::move(text_);
    }

  private:
    struct Step {
        std::size_t length; // of the text before the name
        State state;
        bool up; // a ".." that climbed above the root
    };

    bool EndsWithSeparator() const { return text_.back() == separator_ || text_.back() == '/'; }

    void AppendText(std::basic_string_view<Char> name) {
        if (!text_.empty() && !EndsWithSeparator())
            text_ += separator_;
        text_ += name;
    }

    String text_;
    const Char separator_;
    std::vector<Step> steps_;
};

} // namespace disc
