#include "qt/CommandRefusal.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace disc {
namespace {

// The command's sentence is read once and taken out of the environment, so that nothing the
// program starts inherits it; an empty one is none.
TEST(TakeCommandRefusal, ReadsTheSentenceOnceAndTakesItOut) {
    const char* sentence = "/media/user/SETUP is not a disc: neither it nor any folder directly "
                           "inside it has a DB folder.";
    qputenv("DISC_BROWSER_REFUSAL", sentence);
    EXPECT_EQ(TakeCommandRefusal(), std::optional<std::string>(sentence));
    EXPECT_FALSE(qEnvironmentVariableIsSet("DISC_BROWSER_REFUSAL"));
    EXPECT_EQ(TakeCommandRefusal(), std::nullopt);

    qputenv("DISC_BROWSER_REFUSAL", "");
    EXPECT_EQ(TakeCommandRefusal(), std::nullopt);
    EXPECT_FALSE(qEnvironmentVariableIsSet("DISC_BROWSER_REFUSAL"));
}

} // namespace
} // namespace disc
