// A program run under its guard: its group ended and its directory removed whether the program ends, is
// ended, or this process is killed; its mask, its log, and what cannot be run.
#include "platform/GuardedProcess.h"

#include "OtherUser.h"
#include "PathStatus.h"
#include "ProcessGroup.h"
#include "TempDir.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A plan that runs a shell script, its log and its removal in `dir`.
GuardedProcess::Plan Script(const QString& script, const QString& dir) {
    // The script runs through sh -c with this process's environment. The log file sits inside the
    // directory the guard removes, so the log goes with it.
    return {.Program = QStringLiteral("sh"),
            .Arguments = {QStringLiteral("-c"), script},
            .Environment = QProcessEnvironment::systemEnvironment().toStringList(),
            .LogFile = dir + QStringLiteral("/log"),
            .RemoveAfter = dir,
            .RemoveSockets = {}};
}

// A directory inside the test's, for the guard to remove.
QString Doomed(const TempDir& temp) {
    // The directory is made inside the TempDir, so the test's own cleanup also covers it.
    const QString dir = QString::fromStdString(temp.file("doomed"));
    QDir().mkdir(dir);
    return dir;
}

// A socket left at `path` by a listener that is gone.
void LeaveSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path is copied into the zero-initialised sun_path with one byte kept for the terminating
    // zero; longer paths are cut.
    QFile::encodeName(path).toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    // bind creates the socket file, and closing the descriptor afterwards leaves that file on disk
    // with no listener, as a killed program would.
    QVERIFY(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
}

} // namespace

class GuardedProcessTest : public QObject {
    Q_OBJECT
private slots:
    void endsOnItsOwn_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        // The script echoes a line and then prints its umask, so the log tail below holds both.
        // The rows differ only in how the shell ends.
        QTest::newRow("exit status") << "echo output; umask; exit 3"
                                     << "ended with status 3";
        // $$ is the shell itself, so the program ends by SIGTERM, reported as signal 15.
        QTest::newRow("signal") << "echo output; umask; kill -TERM $$"
                                << "ended by signal 15";
    }
    void endsOnItsOwn() {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        const TempDir temp;
        const QString dir = Doomed(temp);
        QString error;
        const auto process = GuardedProcess::Start(Script(script, dir), error);
        QVERIFY2(process, qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!process->Running(), 10000);
        QCOMPARE(process->EndReason(), reason);
        // The tail holds the echoed line and the mask the program ran with, 0077.
        QCOMPARE(process->LogTail(), QStringLiteral("output\n0077"));
        QVERIFY(!StatusOf(dir).exists);
        QVERIFY(!GroupRuns(process->Group()));
    }

    void endTakesTheWholeGroup() {
        const TempDir temp;
        const QString dir = Doomed(temp);
        QString error;
        // The background sleep's pid is echoed first, then exec replaces the shell with a second
        // sleep. The group then holds two processes, and the log names the background one.
        const auto process = GuardedProcess::Start(Script("sleep 600 & echo $!; exec sleep 600", dir), error);
        QVERIFY2(process, qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!process->LogTail().isEmpty(), 10000);
        const pid_t background = process->LogTail().toInt();
        // The background child shares the program's group, so ending the group must reach it too.
        QCOMPARE(::getpgid(background), process->Group());
        QVERIFY(process->Running());
        process->End();
        // No wait follows End: Running is already false when it returns.
        QVERIFY(!process->Running());
        QVERIFY(!GroupRuns(process->Group()));
        QVERIFY(!StatusOf(dir).exists);
    }

    // Killed, the holder of a guarded program leaves nothing of it: the guard watches the holder's end.
    void killedHolderTakesTheGroupAlong() {
        const TempDir temp;
        const QString dir = Doomed(temp);
        QProcess holder;
        // GUARD_HOLDER prints the program's process group on its first line, then pauses until it
        // is killed.
        holder.start(QStringLiteral(GUARD_HOLDER), {dir, QStringLiteral("sleep"), QStringLiteral("600")});
        QVERIFY(holder.waitForReadyRead(10000));
        const long long group = holder.readLine().trimmed().toLongLong();
        QVERIFY(group > 0);
        QVERIFY(GroupRuns(group));
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        // SIGKILL gives the holder no chance to clean up, so only the guard can end the group and
        // remove the directory; the check allows five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!GroupRuns(group) && !StatusOf(dir).exists, 5000);
    }

    void whatCannotRunIsRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("inDir"); // a path inside the test's directory
        QTest::newRow("not on PATH") << "duzivir-no-such-program" << false;
        // The inDir rows take their name inside the temporary directory. 'absent' is never
        // created, 'folder' is a directory, and 'text' is a script file that the row treats as not
        // executable.
        QTest::newRow("missing path") << "absent" << true;
        QTest::newRow("directory") << "folder" << true;
        QTest::newRow("not executable") << "text" << true;
    }
    void whatCannotRunIsRefused() {
        QFETCH(QString, program);
        QFETCH(bool, inDir);
        const TempDir temp;
        std::filesystem::create_directory(temp.path() / "folder");
        temp.write("text", "#!/bin/sh\n");
        const QString dir = Doomed(temp);
        // An empty script is enough, since the program is replaced below and Start must refuse it.
        GuardedProcess::Plan plan = Script({}, dir);
        plan.Program = inDir ? QString::fromStdString(temp.file(program.toStdString())) : program;
        QString error;
        QVERIFY(!GuardedProcess::Start(plan, error));
        // The error must name the refused program, and the refusal must come before the log file
        // is created.
        QVERIFY2(error.contains(plan.Program), qPrintable(error));
        QVERIFY(!StatusOf(dir + QStringLiteral("/log")).exists);
    }

    // A killed program leaves its sockets: the guard removes those named, where they are sockets of this
    // user's, and nothing else.
    void removesOnlyItsOwnSockets() {
        const TempDir temp;
        const QString dir = Doomed(temp);
        const QString own = QString::fromStdString(temp.file("own.sock"));
        const QString file = QString::fromStdString(temp.write("file.sock", "a file"));
        LeaveSocket(own);
        QStringList sockets{own, file};
        std::unique_ptr<OtherUser> other;
        QString foreign;
        // The foreign-socket case needs a second user and socat. Without them, only the own socket
        // and the plain file are checked.
        if (OtherUser::Possible() && !QStandardPaths::findExecutable("socat").isEmpty()) {
            other = std::make_unique<OtherUser>();
            QVERIFY2(other->Made(), qPrintable(other->Error()));
            foreign = other->Home() + QStringLiteral("/foreign.sock");
            // socat listens on the path as the other user, so that socket file belongs to someone
            // else.
            other->Start("socat", {"-u", "UNIX-LISTEN:" + foreign, "OPEN:/dev/null"});
            QTRY_VERIFY_WITH_TIMEOUT(StatusOf(foreign).exists, 10000);
            sockets << foreign;
        }
        GuardedProcess::Plan plan = Script("exit 0", dir);
        plan.RemoveSockets = sockets;
        QString error;
        const auto process = GuardedProcess::Start(plan, error);
        QVERIFY2(process, qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!process->Running(), 10000);
        QVERIFY(!StatusOf(own).exists);
        // A regular file named in RemoveSockets is left in place, and so is the other user's
        // socket below.
        QVERIFY(StatusOf(file).exists);
        if (other)
            QVERIFY(StatusOf(foreign).exists);
    }
};

QTEST_GUILESS_MAIN(GuardedProcessTest)
#include "GuardedProcessTest.moc"
