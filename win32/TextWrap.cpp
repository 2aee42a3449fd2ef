#include "win32/TextWrap.h"

namespace disc::win32 {

namespace {

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The next drawn unit of the caption from byte `i`: how many bytes it spans and its width.
struct Unit {
    std::size_t bytes;
    int width;
};

Unit NextUnit(std::string_view caption, std::size_t i, const std::array<int, 256>& advance) {
    const auto widthOf = [&advance](char c) { return advance[static_cast<unsigned char>(c)]; };
    if (caption[i] != '&')
        return {1, widthOf(caption[i])};
    if (i + 1 == caption.size())
        return {1, 0}; // a trailing marker draws nothing
    if (caption[i + 1] == '&')
        return {2, widthOf('&')};
    return {1, 0}; // underlines the next character, which brings its own width
}

} // namespace

std::vector<TextLine> WrapCaption(std::string_view caption, int width,
                                  const std::array<int, 256>& advance) {
    std::vector<TextLine> lines;
    const std::size_t size = caption.size();
    std::size_t pos = 0;
    for (;;) {
        int x = 0;
        std::size_t breakAt = pos; // the last space after pos the line may end before
        std::size_t end = size;    // where the line's text ends
        std::size_t next = size;   // where the next line starts
        bool lineEndFollows = false;
        for (std::size_t i = pos; i < size;) {
            if (IsLineEnd(caption[i])) {
                end = i;
                next = i + (caption[i] == '\r' && i + 1 < size && caption[i + 1] == '\n' ? 2 : 1);
                lineEndFollows = true;
                break;
            }
            if (caption[i] == ' ')
                breakAt = i;
            const Unit unit = NextUnit(caption, i, advance);
            const bool tooWide = x + unit.width > width || i + unit.bytes - pos > kLongestLine;
            if (tooWide && i > pos) {
                end = breakAt > pos ? breakAt : i; // else the word is cut where the line is full
                next = end;
                while (next < size && caption[next] == ' ')
                    ++next;
                break;
            }
            x += unit.width;
            i += unit.bytes;
        }
        lines.push_back({pos, end - pos});
        if (next >= size) {
            // A line end as the text's last bytes is followed by an empty line.
            if (lineEndFollows)
                lines.push_back({size, 0});
            return lines;
        }
        pos = next;
    }
}

} // namespace disc::win32
