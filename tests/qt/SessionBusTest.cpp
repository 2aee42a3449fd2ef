/*
 * GoogleTest cases for the session-bus helpers. SessionBusToJoin is given addresses, runtime
 * folders and user ids, checked against temporary folders that hold a real listening socket, a
 * plain file or nothing. StartNoSessionBus and StartDesktopOpener run against a shell script named
 * xdg-open, placed first on PATH, which records the environment it was started with. The second
 * case changes process environment variables and restores them before asserting.
 */
#include "qt/SessionBus.h"
#include "qt/OpenedProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace disc {
namespace {

// A listening socket at `path`, as a session bus's; closed with the object.
class SocketFile {
  public:
    // The zero-initialised address keeps the byte after the path zero, as at most sizeof sun_path
    // - 1 bytes are copied; bound_ is true only when socket, bind and listen all succeed, each
    // running only if the one before it did.
    explicit SocketFile(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 1) == 0;
    }
    // Closing the descriptor leaves the socket file in its folder, which the QTemporaryDir removes
    // when it is destroyed later.
    ~SocketFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool bound() const { return bound_; }

  private:
    int fd_;
    bool bound_ = false;
};

TEST(SessionBusToJoin, IsTheAddressGivenOrTheUsersOwnSocketInTheRuntimeFolder) {
    // The three folders give a runtime folder whose bus entry is a socket, one whose bus entry is
    // a plain file, and one with no entry at all.
    QTemporaryDir withSocket, withFile, empty;
    ASSERT_TRUE(withSocket.isValid() && withFile.isValid() && empty.isValid());
    const SocketFile socket(QFile::encodeName(withSocket.filePath("bus")).toStdString());
    ASSERT_TRUE(socket.bound());
    QFile file(withFile.filePath("bus"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The socket counts only for the current user: the same folder with uid me + 1 gives false.
    const uid_t me = ::getuid();
    const std::string socketFolder = QFile::encodeName(withSocket.path()).toStdString();

    struct Case {
        const char* what;
        std::string address;
        std::string runtime;
        uid_t uid;
        bool join;
    };
    const Case cases[] = {
        {"an address", "unix:path=/run/user/1000/bus", "", me, true},
        {"an address, whatever the folder", "unix:abstract=/tmp/dbus-x", socketFolder, me, true},
        {"nothing at all", "", "", me, false},
        {"a runtime folder without a bus", "", QFile::encodeName(empty.path()).toStdString(), me,
         false},
        {"a plain file named bus", "", QFile::encodeName(withFile.path()).toStdString(), me, false},
        {"the user's bus socket", "", socketFolder, me, true},
        {"another user's bus socket", "", socketFolder, me + 1, false},
        {"a runtime folder that is not there", "", "/nonexistent/runtime", me, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SessionBusToJoin(c.address, c.runtime, c.uid), c.join) << c.what;
}

// With no bus to join, the program names none to D-Bus's library (which would otherwise start
// one through X11), and the programs it opens get the environment as the user had it.
TEST(StartNoSessionBus, NamesNoBusAndHandsTheUsersEnvironmentOn) {
    // hadAddress tells an unset variable from one set to empty, which the value from qgetenv alone
    // cannot.
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir runtime, bin;
    ASSERT_TRUE(runtime.isValid() && bin.isValid());
    const QString recorded = bin.filePath(QStringLiteral("environment"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script writes to a .part file and then renames it, so the polling loop never sees the
    // recorded environment half written.
    opener.write("#!/bin/sh\nenv >\"$0.part\" && mv \"$0.part\" \"" + QFile::encodeName(recorded) +
                 "\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Putting bin first on PATH makes this script the xdg-open that is found.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);

    StartNoSessionBus();
    const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool started = StartDesktopOpener(QStringLiteral("file:///media/cdrom/Data/x"));
    // Polls for at most 200 × 50 ms, ten seconds, and not at all if the opener failed to start.
    for (int i = 0; started && i < 200 && !QFile::exists(recorded); ++i)
        QThread::msleep(50);

    // The environment is restored before any assertion, so a failing ASSERT cannot leave it
    // changed for the cases that follow.
    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("PATH", savedPath);

    EXPECT_EQ(named, "disabled:");
    ASSERT_TRUE(started);
    QFile file(recorded);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the opener did not run";
    const QByteArray environment = file.readAll();
    // env prints one variable per line, so the name is looked for at the start of the dump and at
    // the start of every later line.
    EXPECT_FALSE(environment.startsWith("DBUS_SESSION_BUS_ADDRESS=") ||
                 environment.contains("\nDBUS_SESSION_BUS_ADDRESS="))
        << environment.toStdString();
}

} // namespace
} // namespace disc
