// The office profile kept for the next office: copied only from a place of the user's alone, owner-only,
// without links or the office's lock; kept anew for another office build; dropped where others could write.
#include "platform/OfficeProfile.h"

#include "PathStatus.h"
#include "TempDir.h"

#include <QDirIterator>
#include <QtTest>

namespace {

// A profile as an office leaves it: its build, settings, a macro, its lock, and a link out of it.
QString MakeProfile(const TempDir& temp, const char* name, const QByteArray& build) {
    const QString profile = QString::fromStdString(temp.file(name));
    QDir().mkpath(profile + QStringLiteral("/user/extensions"));
    QDir().mkpath(profile + QStringLiteral("/user/basic/Standard"));
    // Each name starts with a slash so it appends directly to the profile path.
    for (const auto& [file, text] : {std::pair{"/user/extensions/buildid", build},
                                     std::pair{"/user/registrymodifications.xcu", QByteArray("<items/>")},
                                     std::pair{"/user/basic/Standard/Module1.xba", QByteArray("macro")},
                                     std::pair{"/.lock", QByteArray("locked")}}) {
        QFile out(profile + QLatin1String(file));
        out.open(QIODevice::WriteOnly);
        out.write(text);
    }
    // The link to /etc lets the copy be checked for carrying no symbolic links.
    QFile::link(QStringLiteral("/etc"), profile + QStringLiteral("/user/outside"));
    return profile;
}

// Gives an empty string when the file cannot be opened, so a missing file never matches the
// expected text.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class OfficeProfileTest : public QObject {
    Q_OBJECT
private slots:
    void keptThenCopied() {
        const TempDir temp;
        const QString store = QString::fromStdString(temp.file("cache/duzivir"));
        const OfficeProfileStore profiles(store);
        const QString copy = QString::fromStdString(temp.file("copy"));
        // Before any Keep, CopyTo fails and creates nothing at the target.
        QVERIFY(!profiles.CopyTo(copy));
        QVERIFY(!QFileInfo::exists(copy));

        profiles.Keep(MakeProfile(temp, "first", "build 1"));
        // Masking with 07777 includes the setuid, setgid and sticky bits, so the store must be
        // exactly 0700.
        QCOMPARE(StatusOf(store).mode & 07777, mode_t(0700));
        QVERIFY(profiles.CopyTo(copy));
        QCOMPARE(Read(copy + QStringLiteral("/user/extensions/buildid")), QStringLiteral("build 1"));
        QCOMPARE(Read(copy + QStringLiteral("/user/basic/Standard/Module1.xba")), QStringLiteral("macro"));
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral("/.lock")));
        QVERIFY(!QFileInfo(copy + QStringLiteral("/user/outside")).isSymLink());
        QDirIterator entries(copy, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // Every copied entry must have no group or other permission bits.
            QVERIFY2((StatusOf(path).mode & 077) == 0, qPrintable(path));
        }

        // The same build is not copied again; another build replaces it.
        const QString second = MakeProfile(temp, "second", "build 1");
        QFile::remove(second + QStringLiteral("/user/basic/Standard/Module1.xba"));
        profiles.Keep(second);
        QVERIFY(QFileInfo::exists(store + QStringLiteral("/profile/user/basic/Standard/Module1.xba")));
        // A different build replaces the kept profile whole, so the macro disappears with it.
        const QString third = MakeProfile(temp, "third", "build 2");
        QFile::remove(third + QStringLiteral("/user/basic/Standard/Module1.xba"));
        profiles.Keep(third);
        QCOMPARE(Read(store + QStringLiteral("/profile/user/extensions/buildid")), QStringLiteral("build 2"));
        QVERIFY(!QFileInfo::exists(store + QStringLiteral("/profile/user/basic/Standard/Module1.xba")));
        // The store holds only "profile" afterwards, with no leftover entries from the
        // replacement.
        QCOMPARE(QDir(store).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"profile"});

        // After Forget the profile is gone and CopyTo fails again.
        profiles.Forget();
        QVERIFY(!QFileInfo::exists(store + QStringLiteral("/profile")));
        QVERIFY(!profiles.CopyTo(QString::fromStdString(temp.file("again"))));
    }

    // Where others could have written, nothing found is used.
    void untrustedPlaceIsNotUsed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("store open to others") << "open store";
        QTest::newRow("parent open to others") << "open parent";
        QTest::newRow("store is a link") << "linked store";
        QTest::newRow("kept profile is a link") << "linked profile";
        QTest::newRow("store is a file") << "file store";
    }
    void untrustedPlaceIsNotUsed() {
        QFETCH(QString, how);
        const TempDir temp;
        const QString parent = QString::fromStdString(temp.file("cache"));
        const QString store = parent + QStringLiteral("/duzivir");
        const QString elsewhere = QString::fromStdString(temp.file("elsewhere"));
        QDir().mkpath(elsewhere);
        QDir().mkpath(parent);
        ::chmod(QFile::encodeName(parent).constData(), 0700);
        OfficeProfileStore(store).Keep(MakeProfile(temp, "kept", "build 1"));
        QVERIFY(QFileInfo::exists(store + QStringLiteral("/profile")));
        // The rows open the store or its parent to everyone, or swap the store or the kept profile
        // for a link to a planted profile, or put an empty regular file where the store belongs.
        if (how == "open store") {
            ::chmod(QFile::encodeName(store).constData(), 0777);
        } else if (how == "open parent") {
            ::chmod(QFile::encodeName(parent).constData(), 0777);
        } else if (how == "linked store") {
            QDir(store).removeRecursively();
            QFile::rename(MakeProfile(temp, "planted", "build 1"), elsewhere + QStringLiteral("/profile"));
            QFile::link(elsewhere, store);
        } else if (how == "linked profile") {
            QDir(store + QStringLiteral("/profile")).removeRecursively();
            QFile::link(MakeProfile(temp, "planted", "build 1"), store + QStringLiteral("/profile"));
        } else {
            QDir(store).removeRecursively();
            QFile file(store);
            file.open(QIODevice::WriteOnly);
        }
        const QString copy = QString::fromStdString(temp.file("copy"));
        // In every row CopyTo fails and creates no copy.
        QVERIFY(!OfficeProfileStore(store).CopyTo(copy));
        QVERIFY(!QFileInfo::exists(copy));
        if (how == "open store") {
            // Made private again, and what was kept there dropped.
            QCOMPARE(StatusOf(store).mode & 07777, mode_t(0700));
            QVERIFY(!QFileInfo::exists(store + QStringLiteral("/profile")));
        }
        // What is not the program's is left where it is.
        QVERIFY(QDir(elsewhere).exists());
    }
};

QTEST_GUILESS_MAIN(OfficeProfileTest)
#include "OfficeProfileTest.moc"
