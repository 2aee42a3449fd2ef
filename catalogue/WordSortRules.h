#pragma once

// The catalogue collation's definition, in one place for the build-time tool that turns it
// into WordSort's table (make_wordsort_table.cpp) and for the tests that hold the table to it.

#include <unicode/ucol.h>

#include <string>

namespace disc::wordsort {

// Places the listed symbols, in this order, right after the space and so before every other
// symbol, the digits and the letters. Characters are quoted literally: ICU's rule parser does
// not read \u escapes here.
inline constexpr char16_t kSymbolRules[] =
    u"&' ' < '!' < '\"' < '#' < '$' < '%' < '&' < '(' < ')' < '*' < ',' < '.' < '/' < ':' "
    u"< ';' < '?' < '@' < '[' < '\\' < ']' < '^' < '_' < '`' < '{' < '|' < '}' < '~' "
    u"< '+' < '<' < '=' < '>'";

// Case is ignored, accents count, and spaces and symbols are ordinary characters.
inline void SetAttributes(UCollator* collator, UErrorCode* status) {
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
}

// Compiles the rules: tens of millions of instructions, which is why the program does not.
// Null with `status` set on failure.
inline UCollator* OpenFromRules(UErrorCode* status) {
    UParseError parseError{};
    const auto length = static_cast<int32_t>(std::char_traits<char16_t>::length(kSymbolRules));
    UCollator* collator = ucol_openRules(reinterpret_cast<const UChar*>(kSymbolRules), length,
                                         UCOL_ON, UCOL_SECONDARY, &parseError, status);
    if (U_FAILURE(*status))
        return nullptr;
    SetAttributes(collator, status);
    if (U_FAILURE(*status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

} // namespace disc::wordsort
