/*
 * Starts the main form with the question bank beside the test executable absent, replaced by a
 * directory, or filled with bad or no bytes, and checks that one error window with the expected
 * caption and message is shown and answered. A zero-interval timer reads and closes any error
 * window that is modal while the form's constructor runs. After construction, the shared start-up
 * state must show termination, no user, an empty bank and no splash. The form must be hidden, and
 * neither the machine file nor the user file may exist.
 */
#include "StartUpEnvironment.h"
#include "forms/DelError.h"
#include "forms/Main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

struct ShownError {
    QString caption;
    QString message;
};

QString BankPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Durevozu.rus");
}

} // namespace

// The start-up step when the bank beside this executable is missing or damaged: one error window
// with the exact caption and message, then nothing else.
class StartFailureTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gets a fresh start-up environment and begins with no bank, so a file or directory
    // left by an earlier row cannot change its outcome.
    void init() {
        environment_ = std::make_unique<StartUpEnvironment>();
        RemoveBank();
    }
    void cleanup() {
        RemoveBank();
        environment_.reset();
    }

    void oneErrorWindowAndNothingElse_data() {
        QTest::addColumn<QByteArray>("bank"); // null: no bank; "/": a directory of that name
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        const QString missingCaption = QStringLiteral("Ошибка запуска программы");
        const QString missingMessage =
            QStringLiteral("В текущем каталоге отсутствует файл базы вопросов: Durevozu.rus");
        const QString damagedCaption = QStringLiteral("Ошибка загрузка базы вопросов.");
        const QString damagedMessage = QStringLiteral("База вопросов отсутствует или повреждена.");
        QTest::newRow("no bank") << QByteArray() << missingCaption << missingMessage;
        QTest::newRow("a directory named like the bank")
            << QByteArray("/") << missingCaption << missingMessage;
        QTest::newRow("damaged bank") << QByteArray("not a bank") << damagedCaption << damagedMessage;
        // An empty byte array is not null, so this row writes a zero-length file and takes the
        // damaged path, not the missing one.
        QTest::newRow("empty bank") << QByteArray("") << damagedCaption << damagedMessage;
    }
    void oneErrorWindowAndNothingElse() {
        QFETCH(QByteArray, bank);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        // The "/" row makes a directory at the bank path. A null array writes nothing, and any
        // other value, even an empty one, is written as the file's bytes.
        if (bank == "/") {
            QVERIFY(QDir().mkdir(BankPath()));
        } else if (!bank.isNull()) {
            QFile file(BankPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bank), bank.size());
        }

        // Closes every error window as it comes up and notes what it said.
        std::vector<ShownError> shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&shown] {
            if (auto* error = qobject_cast<TDeleteErrorForm*>(QApplication::activeModalWidget())) {
                shown.push_back({error->windowTitle(), error->MessageLabel->text()});
                error->OkBtn->click();
            }
        });
        // With interval zero the timer fires whenever an event loop runs, including the modal loop
        // an error window runs inside the constructor; stopping it right after keeps later windows
        // unanswered.
        closer.start(0);
        TMainForm form(environment_->common, environment_->random, environment_->servers);
        closer.stop();

        // A second error window, or none at all, fails here before the caption is looked at.
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].caption, caption);
        QCOMPARE(shown[0].message, message);
        QVERIFY(environment_->common.Terminating);
        QVERIFY(!environment_->common.UserInfo);
        QVERIFY(environment_->common.QuestionBank.empty());
        QCOMPARE(environment_->common.SplashInterval, 0);
        QVERIFY(!form.isVisible());
        // A failed start must leave neither the machine file nor the user file in the sandbox.
        QVERIFY(!QFile::exists(environment_->sandbox.MachineFile()));
        QVERIFY(!QFile::exists(environment_->sandbox.UserFile()));
    }

private:
    // Covers both things a row can leave. remove deletes a file and rmdir deletes an empty
    // directory, and each just fails when the other kind, or nothing, is there.
    static void RemoveBank() {
        QFile::remove(BankPath());
        QDir().rmdir(BankPath());
    }

    std::unique_ptr<StartUpEnvironment> environment_;
};

QTEST_MAIN(StartFailureTest)
#include "StartFailureTest.moc"
