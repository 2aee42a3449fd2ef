/*
 * Checks two error helpers: ErrorBoxText, which turns a message into the text shown in an error
 * box, and FailureOf, which runs a handler and gives the words of what it threw, or nothing when
 * it threw nothing.
 */
#include "errors/ErrorBoxText.h"
#include "errors/Failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace disc {
namespace {

// A full stop is added after a letter, a digit or a non-ASCII byte; a message ending in '.', ')'
// or '!', and the empty message, stay as they are.
TEST(ErrorBoxText, AppendsAFullStopAfterHigherCharacters) {
    struct Case {
        const char* message;
        const char* text;
    } cases[] = {
        {"File not found", "File not found."},
        {"JPEG error #53", "JPEG error #53."},
        {"Done.", "Done."},
        {"Unknown picture file extension (.png)", "Unknown picture file extension (.png)"},
        {"Stop!", "Stop!"},
        {"", ""},
        {"\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0",
         "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(FailureOf, GivesTheWordsOfWhatTheHandlerRaised) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        std::optional<std::string> words;
    } cases[] = {
        {"nothing raised", [] {}, std::nullopt},
        {"the program's own failure", [] { throw Failure("File not found"); }, "File not found"},
        {"running out of memory", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"a library's error", [] { throw std::length_error("vector too long"); },
         "vector too long"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.handler), c.words) << c.name;
}

// Only standard exceptions become words; a thrown int passes through FailureOf unchanged.
TEST(FailureOf, LetsWhatIsNotAStandardExceptionThrough) {
    EXPECT_THROW(FailureOf([] { throw 42; }), int);
}

} // namespace
} // namespace disc
