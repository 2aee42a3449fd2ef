// Asks ICU for what needs its data: a converter, a collator and a conversion through the
// converter. Prints one line per answer; the caller decides which library served them.
#include <unicode/ucnv.h>
#include <unicode/ucol.h>

#include <array>
#include <cstdio>
#include <memory>

int main() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(
        ucnv_open("windows-1251", &status), ucnv_close);
    std::printf("converter %s\n", U_FAILURE(status) ? u_errorName(status) : "ok");
    if (U_FAILURE(status))
        return 1;

    status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, decltype(&ucol_close)> collator(ucol_open("ru", &status),
                                                                     ucol_close);
    std::printf("collator %s\n", U_FAILURE(status) ? u_errorName(status) : "ok");

    // "Аб" in windows-1251: U+0410 U+0431.
    std::array<UChar, 4> text{};
    status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter.get(), text.data(), text.size(), "\xc0\xe1", 2, &status);
    std::printf("text %d %04x %04x\n", length, text[0], text[1]);
    return U_FAILURE(status) ? 1 : 0;
}
