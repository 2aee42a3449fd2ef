/*
 * Checks that EnvironmentForOpenedPrograms, given the browser's environment, drops the platform,
 * plugin and loader variables and passes the user's variables through with their values unchanged.
 */
#include "ui/OpenedProgramEnvironment.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

TEST(EnvironmentForOpenedPrograms, DropsTheBundlesSettingsAndKeepsTheUsers) {
    QProcessEnvironment browser;
    // Given a path-like value, as the bundle's own settings would carry.
    const char* const bundleOnly[] = {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM",
                                      "QT_QPA_PLATFORM_PLUGIN_PATH", "LD_LIBRARY_PATH",
                                      "LD_PRELOAD"};
    // LD_BIND_NOW_NOT_A_LOADER_NAME shares the LD_ prefix yet must be kept, so removal has to go
    // by exact name and not by prefix.
    const char* const users[] = {"PATH",
                                 "HOME",
                                 "DISPLAY",
                                 "WAYLAND_DISPLAY",
                                 "XDG_RUNTIME_DIR",
                                 "LANG",
                                 "QT_SCALE_FACTOR",
                                 "LD_BIND_NOW_NOT_A_LOADER_NAME"};
    for (const char* name : bundleOnly)
        browser.insert(QString::fromLatin1(name), QStringLiteral("/media/cdrom/.linux/x"));
    for (const char* name : users)
        browser.insert(QString::fromLatin1(name), QStringLiteral("kept"));

    const QProcessEnvironment opened = EnvironmentForOpenedPrograms(browser);
    for (const char* name : bundleOnly)
        EXPECT_FALSE(opened.contains(QString::fromLatin1(name))) << name;
    for (const char* name : users)
        EXPECT_EQ(opened.value(QString::fromLatin1(name)), QStringLiteral("kept")) << name;
}

} // namespace
} // namespace disc
