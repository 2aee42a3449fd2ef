#include "qt/ProgramLocation.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

TEST(ProgramPath, IsArgvZeroOnlyWhenTheLoaderRunsTheProgram) {
    struct Case {
        const char* image;
        const char* argv0;
        const char* program;
    } cases[] = {
        {"/media/cdrom/.linux/autorun", "autorun", "/media/cdrom/.linux/autorun"},
        {"/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2", "/media/cdrom/.linux/autorun",
         "/media/cdrom/.linux/autorun"},
        {"/lib64/ld-linux-x86-64.so.2", "/run/user/0/disc.Xy/autorun",
         "/run/user/0/disc.Xy/autorun"},
        {"/lib/ld-linux-aarch64.so.1", "/d/autorun", "/d/autorun"},
        {"/lib/ld-2.31.so", "/d/autorun", "/d/autorun"},
        {"/usr/bin/ld.so", "/d/autorun", "/d/autorun"},
        // A program that merely starts with "ld" is no loader.
        {"/opt/ldview/ldview", "/x", "/opt/ldview/ldview"},
        {"/opt/ld-tools/browser", "/x", "/opt/ld-tools/browser"},
        {"/opt/bin/ld-helper", "/x", "/opt/bin/ld-helper"},
        // The loader without a program name keeps what there is.
        {"/lib64/ld-linux-x86-64.so.2", "", "/lib64/ld-linux-x86-64.so.2"},
        {"", "/d/autorun", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramPath(c.image, c.argv0), c.program) << c.image << " " << c.argv0;
}

// X11 whenever an X display is there: alone when nothing was chosen, after the user's choice
// otherwise, so a platform whose plugin the program lacks cannot keep it from starting.
TEST(PreferredPlatform, FallsBackToX11WheneverAnXDisplayIsThere) {
    struct Case {
        const char* chosen;
        const char* xDisplay;
        const char* waylandDisplay;
        std::optional<std::string> platform;
    } cases[] = {
        {"", ":0", "", "xcb"},
        {"", ":0", "wayland-0", "xcb;wayland"},
        {"", "", "wayland-0", std::nullopt},
        {"", "", "", std::nullopt},
        {"offscreen", ":0", "", "offscreen;xcb"},
        {"wayland", ":0", "wayland-0", "wayland;xcb"},
        {"wayland", "", "wayland-0", std::nullopt},
        {"xcb", ":0", "", std::nullopt},
        {"wayland;xcb", ":0", "wayland-0", std::nullopt},
        {"xcb:nomitshm", ":0", "", std::nullopt},
        {"xcbx", ":0", "", "xcbx;xcb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreferredPlatform(c.chosen, c.xDisplay, c.waylandDisplay), c.platform)
            << "[" << c.chosen << "] [" << c.xDisplay << "] [" << c.waylandDisplay << "]";
}

} // namespace
} // namespace disc
