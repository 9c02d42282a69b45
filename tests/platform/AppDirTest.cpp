/*
 * Checks that AppDirOf turns an executable's path into its directory with one trailing native
 * separator, resolving dot segments and keeping Cyrillic and blanks. Also checks that
 * RunningAppDir names the directory holding this test's own executable.
 */
#include "platform/AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

class AppDirTest : public QObject {
    Q_OBJECT
private slots:
    void directoryEndsInOneSeparator_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("appDir");
        QTest::newRow("nested") << "/opt/duzivir/bin/duzivir"
                                << "/opt/duzivir/bin/";
        QTest::newRow("root") << "/duzivir"
                              << "/";
        QTest::newRow("Cyrillic and blanks") << "/home/Тест Равези/duzivir"
                                             << "/home/Тест Равези/";
        // './bin/../bin' collapses to 'bin', so the result is the plain directory path.
        QTest::newRow("dot segments") << "/opt/duzivir/./bin/../bin/duzivir"
                                      << "/opt/duzivir/bin/";
    }
    void directoryEndsInOneSeparator() {
        QFETCH(QString, executable);
        QFETCH(QString, appDir);
        QCOMPARE(AppDirOf(executable), QDir::toNativeSeparators(appDir));
    }

    void runningExecutableDirectory() {
        const QString dir = RunningAppDir();
        QVERIFY(dir.endsWith(QDir::separator()));
        // A doubled separator at the end fails here, so the result ends in exactly one.
        QVERIFY(!dir.endsWith(QString(QDir::separator()) + QDir::separator()));
        const QString expected = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
        QCOMPARE(QFileInfo(dir).canonicalFilePath(), expected);
        // Appending the executable's file name to the result must name an existing file, so paths
        // can be built by plain concatenation.
        QVERIFY(QFileInfo::exists(dir + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }
};

QTEST_MAIN(AppDirTest)
#include "AppDirTest.moc"
