// The office no other user of the machine can reach, tried as a hostile second user would try it: things of
// that user's at every place the program looks, a relay to that user's own office, a file-creation mask that
// gives everything away, a home nothing can be written to. Needs the office and a print server; the second
// user needs root.
#include "LogCapture.h"
#include "OtherUser.h"
#include "PathStatus.h"
#include "PrintedPass.h"
#include "PrivateCups.h"
#include "TempDir.h"
#include "platform/OfficeModule.h"
#include "platform/OfficePlaces.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace automation;
using namespace office_places;

namespace {

const QString AppDir = QStringLiteral(DUZIVIR_APP_DIR "/");
const QString Module = AppDir + OfficeModuleFile;

// The directory of the office a program's scope started.
QString RunDirOf(long long group) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(group));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = "-env:UserInstallation=";
    for (const QByteArray& arg : cmdline.readAll().split('\0'))
        if (arg.startsWith(prefix))
            return QFileInfo(QUrl(QString::fromUtf8(arg.mid(prefix.size()))).toLocalFile()).path();
    return {};
}

QString Text(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

enum class Place { OfficeDirectory, InstanceSocket, OldPlace };
enum class Kind { File, Directory, SymbolicLink, Listener, Relay };

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Kind)

class OfficeIsolationTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrivateCups> cups_;
    int runs_ = 0;

    // Prints Ivanov's report through a scope of its own, checks it went through, and tells the office's
    // directory.
    void PrintOnce(QString& runDir, const OfficeSettings& settings = {}) {
        ServerRegistry servers;
        const WordServerLoader scope(servers, Module, settings);
        const auto before = cups_->Printed().size();
        QCOMPARE(PrintPass(servers, Ivanov, AppDir), QStringList());
        runDir = RunDirOf(scope.StartedOffice());
        QVERIFY(cups_->WaitUntilIdle());
        const QStringList printed = cups_->Printed().mid(before);
        QCOMPARE(printed.size(), 1);
        VerifyPrinted(PrivateCups::Text(printed[0]), Ivanov);
    }

    static void SkipWithoutOtherUser() {
        if (!OtherUser::Possible())
            QSKIP("a second user needs root and useradd, userdel, runuser");
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
    }

    // A recorder as the user: a socket at `path` that takes every connection and keeps what it receives in
    // `received`, answering nothing.
    static void Record(OtherUser& other, const QString& path, const QString& received) {
        other.Start("socat",
                    {"-u", "UNIX-LISTEN:" + path + ",fork,mode=777", "OPEN:" + received + ",creat,append"});
        QTRY_VERIFY_WITH_TIMEOUT(StatusOf(path).exists, 10000);
    }

private slots:
    void initTestCase() {
        if (!OfficeAndPrintServerInstalled())
            QSKIP("cupsd or soffice is not installed");
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->Running(), qPrintable(cups_->Log()));
    }

    void cleanupTestCase() { cups_.reset(); }

    // Something of the other user's where the program looks for its office's places, or where it looked once:
    // never used, never talked to, left as it was; the program's own office prints.
    void foreignThingsWhereTheProgramLooks_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("file at the office's directory") << Place::OfficeDirectory << Kind::File;
        QTest::newRow("directory at the office's directory") << Place::OfficeDirectory << Kind::Directory;
        QTest::newRow("link at the office's directory") << Place::OfficeDirectory << Kind::SymbolicLink;
        QTest::newRow("listener at the office's directory") << Place::OfficeDirectory << Kind::Listener;
        QTest::newRow("file at the single-instance socket") << Place::InstanceSocket << Kind::File;
        QTest::newRow("listener at the single-instance socket") << Place::InstanceSocket << Kind::Listener;
        QTest::newRow("listener at the old pipe") << Place::OldPlace << Kind::Listener;
        QTest::newRow("relay to a foreign office at the old pipe") << Place::OldPlace << Kind::Relay;
        QTest::newRow("relay to a foreign office at the office's directory")
            << Place::OfficeDirectory << Kind::Relay;
    }
    void foreignThingsWhereTheProgramLooks() {
        QFETCH(Place, place);
        QFETCH(Kind, kind);
        SkipWithoutOtherUser();
        OtherUser other;
        QVERIFY2(other.Made(), qPrintable(other.Error()));

        OfficeSettings settings;
        settings.RunName = QStringLiteral("duzivir-test-%1-%2").arg(::getpid()).arg(++runs_);
        const QString officeDir = PipeBase() + u'/' + PipePrefix() + settings.RunName;
        const QString path =
            place == Place::OfficeDirectory ? officeDir
            : place == Place::InstanceSocket
                ? InstanceSocket(PipeBase(), ProfileUrl(officeDir + QStringLiteral("/profile")))
                : PipeBase() + u'/' + PipePrefix() + QStringLiteral("duzivir-office-%1").arg(::getuid());
        const auto removePlanted = qScopeGuard([&] { RunProgram("rm", {"-rf", path}); });
        const QString received = other.Home() + QStringLiteral("/received");
        switch (kind) {
        case Kind::File:
            QCOMPARE(other.Run("sh", {"-c", "echo planted > \"$1\"", "sh", path}).status, 0);
            break;
        case Kind::Directory:
            QCOMPARE(other.Run("mkdir", {"-m", "777", path}).status, 0);
            Record(other, path + QStringLiteral("/office"), received);
            break;
        case Kind::SymbolicLink: {
            const QString target = other.Home() + QStringLiteral("/elsewhere");
            QCOMPARE(other.Run("mkdir", {"-m", "777", target}).status, 0);
            QCOMPARE(other.Run("ln", {"-s", target, path}).status, 0);
            Record(other, target + QStringLiteral("/office"), received);
            break;
        }
        case Kind::Listener:
            Record(other, path, received);
            break;
        case Kind::Relay: {
            // The other user's own office, and a relay to it that logs whatever passes.
            const QString foreign =
                QStringLiteral("/tmp/OSL_PIPE_%1_foreign-%2").arg(other.Uid()).arg(::getpid());
            other.Start("soffice",
                        {"-env:UserInstallation=file://" + other.Home() + "/office", "--headless",
                         "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                         QStringLiteral("--accept=pipe,name=foreign-%1;urp;StarOffice.ComponentContext")
                             .arg(::getpid())});
            QTRY_VERIFY_WITH_TIMEOUT(StatusOf(foreign).exists, 60000);
            other.Start("sh",
                        {"-c", "exec socat -v UNIX-LISTEN:\"$1\",fork,mode=777 UNIX-CONNECT:\"$2\" 2>\"$3\"",
                         "sh", path, foreign, received});
            QTRY_VERIFY_WITH_TIMEOUT(StatusOf(path).exists, 10000);
            break;
        }
        }

        if (QTest::currentTestFailed())
            return;
        QStringList logged;
        const LogCapture log("duzivir.printing", [&logged](const QString& message) { logged << message; });
        QString runDir;
        PrintOnce(runDir, settings);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(runDir != path);
        QVERIFY(StatusOf(runDir).exists == false); // gone with the scope
        const PathStatus planted = StatusOf(path);
        QVERIFY(planted.exists);
        QCOMPARE(planted.owner, other.Uid());
        QVERIFY2(Text(received).isEmpty(), qPrintable(Text(received)));
        // A place the program looks at is logged when it is taken; the old place is not looked at.
        if (place != Place::OldPlace)
            QVERIFY2(logged.join(u'\n').contains(path), qPrintable(logged.join(u'\n')));
    }

    // Under a file-creation mask that gives everything to everyone, the office's directory, everything in it
    // and its sockets are the candidate's alone: the other user can neither list nor connect.
    void nothingOfARunIsReachableByAnotherUser() {
        SkipWithoutOtherUser();
        OtherUser other;
        QVERIFY2(other.Made(), qPrintable(other.Error()));
        const mode_t previous = ::umask(0);
        const auto restore = qScopeGuard([previous] { ::umask(previous); });

        ServerRegistry servers;
        const WordServerLoader scope(servers, Module);
        QCOMPARE(PrintPass(servers, Ivanov, AppDir), QStringList());
        const QString runDir = RunDirOf(scope.StartedOffice());
        QVERIFY(StatusOf(runDir).exists);
        const QString officeSocket = runDir + QStringLiteral("/office");
        const QString instanceSocket =
            InstanceSocket(PipeBase(), ProfileUrl(runDir + QStringLiteral("/profile")));
        QStringList reachable;
        QStringList all{runDir, instanceSocket};
        QDirIterator entries(runDir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            all << entries.next();
        for (const QString& path : all) {
            const PathStatus found = StatusOf(path);
            QVERIFY2(found.exists, qPrintable(path));
            if (!S_ISLNK(found.mode) && (found.mode & 077) != 0)
                reachable << QStringLiteral("%1 %2").arg(found.mode & 0777, 0, 8).arg(path);
        }
        QVERIFY2(reachable.isEmpty(), qPrintable(reachable.join(u'\n')));
        QVERIFY(all.contains(officeSocket));
        for (const QString& socket : {officeSocket, instanceSocket})
            QVERIFY2(other.Run("socat", {"-u", "OPEN:/dev/null", "UNIX-CONNECT:" + socket}).status != 0,
                     qPrintable(socket));
        QVERIFY(other.Run("ls", {runDir}).status != 0);
    }

    // Nothing is needed of the home: the office's profile is in its own directory, removed afterwards.
    void printsWithoutAWritableHome() {
        const TempDir dir;
        const QString file = QString::fromStdString(dir.write("file", "not a directory"));
        const QByteArray home = qgetenv("HOME"), cache = qgetenv("XDG_CACHE_HOME");
        const bool hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        qputenv("HOME", QFile::encodeName(file + QStringLiteral("/home")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(file + QStringLiteral("/cache")));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (hadCache)
                qputenv("XDG_CACHE_HOME", cache);
            else
                qunsetenv("XDG_CACHE_HOME");
        });
        QString runDir;
        PrintOnce(runDir);
        QVERIFY(!runDir.isEmpty());
        QVERIFY(!StatusOf(runDir).exists);
    }
};

QTEST_GUILESS_MAIN(OfficeIsolationTest)
#include "OfficeIsolationTest.moc"
