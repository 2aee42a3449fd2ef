#include "WordSort.h"

#include "Cp1251.h"

#include <stdexcept>
#include <unicode/ucol.h>
#include <vector>

namespace disc {

namespace {

// Places the listed symbols, in this order, right after the space and so before every other
// symbol, the digits and the letters. Characters are quoted literally: ICU's rule parser does
// not read \u escapes here.
constexpr char16_t kSymbolRules[] =
    u"&' ' < '!' < '\"' < '#' < '$' < '%' < '&' < '(' < ')' < '*' < ',' < '.' < '/' < ':' "
    u"< ';' < '?' < '@' < '[' < '\\' < ']' < '^' < '_' < '`' < '{' < '|' < '}' < '~' "
    u"< '+' < '<' < '=' < '>'";

constexpr char16_t kApostrophe = u'\'';
constexpr char16_t kHyphen = u'-';

void AppendBigEndian32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

} // namespace

void WordSort::CollatorDeleter::operator()(UCollator* c) const {
    ucol_close(c);
}

WordSort::WordSort() {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const auto length = static_cast<int32_t>(std::char_traits<char16_t>::length(kSymbolRules));
    collator_.reset(ucol_openRules(reinterpret_cast<const UChar*>(kSymbolRules), length, UCOL_ON,
                                   UCOL_SECONDARY, &parseError, &status));
    if (U_FAILURE(status))
        throw std::runtime_error("The catalogue collation could not be built");
    status = U_ZERO_ERROR;
    ucol_setAttribute(collator_.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
}

WordSort::~WordSort() = default;

// The key is the collation key of the text without hyphens and apostrophes, then, as the last
// tie-break, the marks in order of position: (position, apostrophe before hyphen). A text with
// no marks has nothing after the collation key, so it sorts first.
std::string WordSort::SortKey(std::string_view cp1251Text) const {
    const std::u16string text = Cp1251ToUtf16(cp1251Text);
    std::u16string stripped;
    stripped.reserve(text.size());
    std::string marks;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == kApostrophe || c == kHyphen) {
            AppendBigEndian32(marks, static_cast<uint32_t>(i));
            marks.push_back(c == kApostrophe ? '\x01' : '\x02');
        } else {
            stripped.push_back(c);
        }
    }

    const auto* src = reinterpret_cast<const UChar*>(stripped.data());
    const auto srcLength = static_cast<int32_t>(stripped.size());
    std::vector<uint8_t> key(stripped.size() * 4 + 32);
    int32_t needed = ucol_getSortKey(collator_.get(), src, srcLength, key.data(),
                                     static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(needed));
        needed = ucol_getSortKey(collator_.get(), src, srcLength, key.data(), needed);
    }
    // The collation key ends with its terminating 0 byte, which keeps a key that is the start
    // of another key in front of it.
    std::string result(reinterpret_cast<const char*>(key.data()), static_cast<size_t>(needed));
    result += marks;
    return result;
}

int WordSort::Compare(std::string_view a, std::string_view b) const {
    return SortKey(a).compare(SortKey(b));
}

} // namespace disc
