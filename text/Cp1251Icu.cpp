/*
 * Builds a byte-to-UTF-16 table for Windows-1251 through ICU. One converter decodes each of the
 * 256 bytes on its own, and the single code unit it gives fills that byte's slot. If the converter
 * is missing, the function throws.
 */
#include "text/Cp1251Icu.h"

#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>

namespace disc {

std::array<char16_t, 256> Cp1251TableFromIcu() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open("windows-1251", &status),
                                                            &ucnv_close);
    if (U_FAILURE(status))
        throw std::runtime_error("The windows-1251 converter is not available");
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar out[4] = {};
        // Reset for each byte, since ICU calls return at once on a status that has already failed.
        status = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(conv.get(), out, 4, &byte, 1, &status);
        // A failed conversion, no output, or two units all store U+FFFD.
        table[static_cast<size_t>(b)] = (U_SUCCESS(status) && n == 1) ? out[0] : u'\uFFFD';
    }
    return table;
}

} // namespace disc
