#include "qt/OpenedProgramEnvironment.h"
#include "qt/LauncherTie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace disc {
namespace {

TEST(LauncherProcessIdFrom, TakesOnlyAPositiveDecimalNumber) {
    EXPECT_EQ(LauncherProcessIdFrom("4242"), pid_t{4242});
    EXPECT_EQ(LauncherProcessIdFrom("1"), pid_t{1});
    for (const char* text :
         {"", "0", "-5", "+5", " 5", "5 ", "12a", "0x10", "99999999999999999999"})
        EXPECT_EQ(LauncherProcessIdFrom(text), std::nullopt) << text;
}

// Sets environment variables for one test and puts back what was there.
class EnvironmentFixture : public ::testing::Test {
  protected:
    void Set(const char* name, const QByteArray& value) {
        if (!saved_.contains(name))
            saved_[name] = qEnvironmentVariableIsSet(name)
                               ? std::optional<QByteArray>(qgetenv(name))
                               : std::nullopt;
        qputenv(name, value);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
    }

  private:
    std::map<std::string, std::optional<QByteArray>> saved_;
};

using OpenedProgramEnvironment = EnvironmentFixture;

// The opener gets the user's own loader and Qt settings as they were, and nothing of the
// launcher's: its variable is gone from the browser's environment once it has been read.
TEST_F(OpenedProgramEnvironment, IsTheUsersOwnWithoutTheLaunchers) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString recorded = bin.filePath(QStringLiteral("environment"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nenv >\"$0.part\" && mv \"$0.part\" \"" + QFile::encodeName(recorded) +
                 "\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const std::map<std::string, QByteArray> users = {
        {"LD_LIBRARY_PATH", "/home/user/lib:/opt/lib"},
        {"QT_PLUGIN_PATH", "/home/user/.local/qt-plugins"},
        {"QT_QPA_PLATFORM", "wayland"},
        {"LD_PRELOAD", "libuser.so"},
    };
    for (const auto& [name, value] : users)
        Set(name.c_str(), value);
    Set("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
    // Not a process id: taken out all the same, and nothing ends the test's process.
    Set("DISC_LAUNCHER_PID", "not-a-process");
    EXPECT_TRUE(EndWithLauncher());

    ASSERT_TRUE(StartDesktopOpener(QStringLiteral("file:///media/cdrom/Data/x")));
    for (int i = 0; i < 200 && !QFile::exists(recorded); ++i)
        QThread::msleep(50);
    QFile file(recorded);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the opener did not run";
    std::map<std::string, QByteArray> opened;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            opened[line.left(equals).toStdString()] = line.mid(equals + 1);
    }
    for (const auto& [name, value] : users)
        EXPECT_EQ(opened[name], value) << name;
    EXPECT_FALSE(opened.contains("DISC_LAUNCHER_PID"));
}

} // namespace
} // namespace disc
