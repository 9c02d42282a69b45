// Places of the user's alone: new private directories whatever the file-creation mask, names taken by
// others left alone, and connections only to the user's own listener.
#include "platform/PrivatePlaces.h"

#include "OtherUser.h"
#include "PathStatus.h"
#include "TempDir.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A Unix socket at `path`, listening or not; the descriptor, closed by the caller.
int Socket(const QString& path, bool listening) {
    // The path is encoded with the file-system encoding and cut to fit sun_path less one byte, so
    // the zero-filled address always ends in a terminator. A failed bind or listen does not
    // return: qFatal ends the whole test run. A failed socket call leaves fd at -1, which makes
    // bind fail too.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QFile::encodeName(path).toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0))
        qFatal("no socket at %s", qPrintable(path));
    return fd;
}

// What a test puts at a path before the call under test. Socket is a socket file that was bound
// but never listened on. Listener is a socket that listens. DanglingLink and LinkToDirectory are
// symbolic links.
enum class Thing { Nothing, File, Directory, DanglingLink, LinkToDirectory, Socket, Listener };

} // namespace

// Needed so that QTest::addColumn<Thing> and QFETCH can carry the enum through the data tables.
Q_DECLARE_METATYPE(Thing)

class PrivatePlacesTest : public QObject {
    Q_OBJECT
private slots:
    // The masks run from no bits to all nine permission bits. Expecting 0700 in every row shows
    // that the mode of the new directory does not follow the process's file-creation mask.
    void newDirectoryIsPrivate_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("everything allowed") << 0;
        QTest::newRow("usual") << 022;
        QTest::newRow("private") << 077;
        QTest::newRow("nothing allowed") << 0777;
    }
    void newDirectoryIsPrivate() {
        QFETCH(int, mask);
        const TempDir temp;
        const QString parent = QString::fromStdString(temp.path().string());
        // The mask is changed only around the one call and restored at once, so the checks, later
        // tests and the TempDir cleanup all run under the previous mask.
        const mode_t previous = ::umask(mode_t(mask));
        QString error;
        const QString made =
            MakePrivateDirectory(parent, QStringLiteral("p_"), QStringLiteral("wanted"), error);
        ::umask(previous);
        // With nothing at the name, the result is the parent, a slash, the prefix and the wanted
        // name, e.g. ".../p_wanted".
        QCOMPARE(made, parent + QStringLiteral("/p_wanted"));
        const PathStatus found = StatusOf(made);
        QVERIFY(S_ISDIR(found.mode));
        // Only the permission and special bits are compared. 0700 under mask 0777 shows that the
        // owner bits are set whatever the mask removes, and 0700 under mask 0 shows that no group
        // or other bits are left.
        QCOMPARE(found.mode & 07777, mode_t(0700));
        QCOMPARE(found.owner, ::geteuid());
    }

    // Whatever is at the name asked for stays as it was; an unguessable name is taken instead.
    void takenNameIsLeftAlone_data() {
        QTest::addColumn<Thing>("thing");
        QTest::newRow("file") << Thing::File;
        QTest::newRow("directory") << Thing::Directory;
        QTest::newRow("dangling link") << Thing::DanglingLink;
        QTest::newRow("link to a directory") << Thing::LinkToDirectory;
        QTest::newRow("socket") << Thing::Socket;
    }
    void takenNameIsLeftAlone() {
        QFETCH(Thing, thing);
        const TempDir temp;
        const QString parent = QString::fromStdString(temp.path().string());
        const QString taken = parent + QStringLiteral("/p_wanted");
        const QString elsewhere = QString::fromStdString(temp.file("elsewhere"));
        // This directory is the target of the LinkToDirectory case. Checking later that it is
        // still empty shows that nothing was created through the link.
        QDir().mkdir(elsewhere);
        switch (thing) {
        case Thing::File:
            temp.write("p_wanted", "kept");
            break;
        case Thing::Directory:
            QDir().mkdir(taken);
            break;
        case Thing::DanglingLink:
            QFile::link(parent + QStringLiteral("/absent"), taken);
            break;
        case Thing::LinkToDirectory:
            QFile::link(elsewhere, taken);
            break;
        // Only the Socket row reaches here, because Nothing and Listener are not rows of this
        // table. The socket is closed at once, which leaves a bound socket file with no listener.
        default:
            ::close(Socket(taken, false));
        }
        // Taken before the call, so that comparing the mode afterwards shows the thing at the
        // taken name is unchanged.
        const PathStatus before = StatusOf(taken);
        QString error;
        const QString made =
            MakePrivateDirectory(parent, QStringLiteral("p_"), QStringLiteral("wanted"), error);
        // The anchored pattern requires the escaped parent, "/p_" and exactly 32 lower-case hex
        // digits, and nothing else. On failure the message shows both the name made and the error
        // text.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(parent) +
                                                                        "/p_[0-9a-f]{32}"))
                     .match(made)
                     .hasMatch(),
                 qPrintable(made + error));
        QCOMPARE(StatusOf(taken).mode, before.mode);
        QVERIFY(QDir(elsewhere).isEmpty());
        if (thing == Thing::File)
            QCOMPARE(temp.read("p_wanted"), std::string("kept"));
    }

    // The parent given is a regular file, so no directory can be made under it. The result is
    // empty and the error text names that path.
    void noDirectoryWhereNoneCanBeMade() {
        const TempDir temp;
        const QString file = QString::fromStdString(temp.write("file", "x"));
        QString error;
        QVERIFY(MakePrivateDirectory(file, QStringLiteral("p_"), {}, error).isEmpty());
        QVERIFY2(error.contains(file), qPrintable(error));
    }

    // ownGroup false makes the call look for process group 1 instead of the test's own. foreign is
    // true only for the file and for another group's listener. A missing path and a socket with no
    // listener are only "not connected", not foreign.
    void connectsOnlyToItsOwnListener_data() {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<bool>("ownGroup"); // the listener is looked for in the test's own process group
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("nothing") << Thing::Nothing << true << false << false;
        QTest::newRow("file") << Thing::File << true << false << true;
        QTest::newRow("socket nobody listens on") << Thing::Socket << true << false << false;
        QTest::newRow("own listener") << Thing::Listener << true << true << false;
        QTest::newRow("listener of another group") << Thing::Listener << false << false << true;
    }
    void connectsOnlyToItsOwnListener() {
        QFETCH(Thing, thing);
        QFETCH(bool, ownGroup);
        QFETCH(bool, connected);
        QFETCH(bool, foreign);
        const TempDir temp;
        const QString path = QString::fromStdString(temp.file("socket"));
        int listener = -1;
        if (thing == Thing::File)
            temp.write("socket", "not a socket");
        else if (thing == Thing::Socket)
            ::close(Socket(path, false));
        else if (thing == Thing::Listener)
            listener = Socket(path, true);
        // The listener is closed only after the call, so it is listening while the connection is
        // tried.
        const OwnConnection connection = ConnectToOwnListener(path, ownGroup ? ::getpgrp() : 1);
        if (listener >= 0)
            ::close(listener);
        QCOMPARE(connection.fd >= 0, connected);
        QCOMPARE(connection.foreign, foreign);
        // A reason is given exactly when there is no connection.
        QCOMPARE(connection.reason.isEmpty(), connected);
        if (connection.fd >= 0)
            ::close(connection.fd);
    }

    // Another user's listener is foreign, and is not even connected to.
    void anotherUsersListenerIsForeign() {
        // The test needs a second real user and socat to listen as that user, so it is skipped
        // where either is not available.
        if (!OtherUser::Possible() || QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("a second user needs root, useradd, userdel, runuser and socat");
        OtherUser other;
        QVERIFY2(other.Made(), qPrintable(other.Error()));
        const QString path = other.Home() + QStringLiteral("/socket");
        const QString received = other.Home() + QStringLiteral("/received");
        // socat listens as the other user on a socket open to everyone (mode 777). For each
        // connection it appends "connected" to `received`, so the absence of that file afterwards
        // shows no connection was ever made.
        other.Start("socat",
                    {"-u", "UNIX-LISTEN:" + path + ",fork,mode=777", "SYSTEM:echo connected >> " + received});
        // Waits up to 10 s for the other user's socket to appear before trying to connect.
        QTRY_VERIFY_WITH_TIMEOUT(StatusOf(path).exists, 10000);
        const OwnConnection connection = ConnectToOwnListener(path, ::getpgrp());
        QCOMPARE(connection.fd, -1);
        QVERIFY(connection.foreign);
        QVERIFY(!StatusOf(received).exists);
    }
};

QTEST_GUILESS_MAIN(PrivatePlacesTest)
#include "PrivatePlacesTest.moc"
