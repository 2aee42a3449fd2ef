/*
 * Cuts the path after its last slash or backslash and before the first dot of what remains. A name
 * left empty, as from ".exe", gives an empty title without calling lower.
 */
#include "browser/AppTitle.h"

namespace disc {

std::u16string AppTitleFromPath(std::u16string_view path, const LowerCase& lower) {
    const std::size_t slash = path.find_last_of(u"\\/");
    std::u16string_view name = slash == path.npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find(u'.'));
    if (name.empty())
        return {};
    // A character beyond the 16-bit range is kept whole.
    const bool pair = name.size() > 1 && name[0] >= 0xD800 && name[0] < 0xDC00;
    const std::size_t first = pair ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lower(name.substr(first));
}

} // namespace disc
