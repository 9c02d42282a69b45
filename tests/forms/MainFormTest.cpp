/*
 * Checks what building the main window does to the shared start-up state, what an accepted close
 * leaves behind, and how F1 reaches the help system. Each test function gets a fresh
 * StartUpEnvironment, and its common block, random source and servers are handed to TMainForm. The
 * constructor alone loads the bank and the remembered names and resets the pass counters. Showing
 * the window brings up the name form, which the F1 test answers through a ModalAnswerer. The names
 * reach the machine file on an accepted close.
 */
#include "ModalAnswerer.h"
#include "RecordingHelpSystem.h"
#include "StartUpEnvironment.h"
#include "forms/Main.h"
#include "forms/User.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The start-up step and the end of the main window, on the sample bank beside this executable.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    // Both fields are set to values the constructor must overwrite, so the first test can see
    // QuestionIndex go from 7 to 0 and Terminating from true to false.
    void init() {
        environment_ = std::make_unique<StartUpEnvironment>();
        environment_->common.QuestionIndex = 7;
        environment_->common.Terminating = true;
    }
    void cleanup() { environment_.reset(); }

    void creationPreparesTheSharedState() {
        // The names are written before construction because the constructor reads them into
        // UserInfo, which is checked at the end of this function.
        environment_->sandbox.WriteMachineFile(
            "[General]\nFirstName=Иван\nSecondName=Иванов\nPatronymic=Иванович\n");
        TMainForm form(environment_->common, environment_->random, environment_->servers);
        QVERIFY(!environment_->common.Terminating);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Тест \"Ravezedi\""));
        QCOMPARE(environment_->application.Title, QStringLiteral("Тест \"Ravezedi\""));
        QCOMPARE(form.size(), QSize(792, 479));
        QCOMPARE(form.tiMainTimer->geometry(), QRect(631, 7, 143, 36));
        QCOMPARE(form.tiMainTimer->toolTip(), QStringLiteral("Длительность тестирования"));
        // The running clock: a stopped seven-segment indicator in lime on black, at zero.
        QCOMPARE(form.tiMainTimer->DisplayStyle(), TdxfTimer::tsIndicator);
        QCOMPARE(form.tiMainTimer->DisplayFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(form.tiMainTimer->Color(), clBlack);
        QCOMPARE(form.tiMainTimer->FontColor(), clLime);
        QCOMPARE(form.tiMainTimer->BorderColor(), clSilver);
        QCOMPARE(form.tiMainTimer->font().pixelSize(), 24);
        QVERIFY(form.tiMainTimer->font().bold());
        QVERIFY(!form.tiMainTimer->Running());
        QCOMPARE(form.tiMainTimer->DisplayText(), QStringLiteral("00:00:00"));
        QCOMPARE(environment_->common.QuestionIndex, 0);
        QCOMPARE(environment_->common.SplashInterval, 5000);

        // The expected directory ends in a separator, so the help file name is appended with
        // nothing between; the F1 test builds the same path.
        const QString appDir = QCoreApplication::applicationDirPath() + QDir::separator();
        QCOMPARE(QString::fromStdString(environment_->common.AppDir), appDir);
        QCOMPARE(environment_->application.HelpFile, appDir + QStringLiteral("Duzivir.hlp"));
        QVERIFY(environment_->common.QuestionCount > 0);
        QCOMPARE(environment_->common.QuestionBank.size(), std::size_t(environment_->common.QuestionCount));

        QVERIFY(environment_->common.UserInfo);
        QCOMPARE(QString::fromStdString(environment_->common.UserInfo->SecondName), QStringLiteral("Иванов"));
        QCOMPARE(QString::fromStdString(environment_->common.UserInfo->FirstName), QStringLiteral("Иван"));
        QCOMPARE(QString::fromStdString(environment_->common.UserInfo->Patronymic),
                 QStringLiteral("Иванович"));

        // The help hook is installed: requests other than contents and context help are dropped.
        QVERIFY(!environment_->application.HelpCommand(HELP_QUIT, 0));
        QVERIFY(environment_->application.HelpFile.isEmpty());
    }

    void acceptedCloseWritesTheIdentityAndReleasesTheState() {
        TMainForm form(environment_->common, environment_->random, environment_->servers);
        environment_->common.UserInfo->SecondName = "Петров";
        environment_->common.UserInfo->FirstName = "Пётр";
        // No machine file exists yet, so whatever the settings read finds afterwards was written
        // by the close.
        QVERIFY(!QFile::exists(environment_->sandbox.MachineFile()));
        QSignalSpy closed(&form, &TMainForm::Closed);
        // The candidate chose to leave the program.
        environment_->common.Terminating = true;
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
        // Accepting the close releases the user record and empties the bank, its stored text
        // included.
        QVERIFY(!environment_->common.UserInfo);
        QVERIFY(environment_->common.QuestionBank.empty());
        QVERIFY(environment_->common.QuestionBank.Text().empty());

        const QSettings stored(environment_->sandbox.MachineFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("SecondName").toString(), QStringLiteral("Петров"));
        QCOMPARE(stored.value("FirstName").toString(), QStringLiteral("Пётр"));
        QCOMPARE(stored.value("Patronymic").toString(), QString());
    }

    void f1OpensTheHelpContents() {
        std::vector<HelpRequest> requests;
        // Installed before the form is built, so the request F1 causes can be read back from
        // requests.
        environment_->application.SetHelpSystem(std::make_unique<RecordingHelpSystem>(requests));
        TMainForm form(environment_->common, environment_->random, environment_->servers);
        ModalAnswerer answerer;
        // Showing the window brings up the name form modally; pressing its OK lets the pass start,
        // which Asking() then reports.
        answerer.Then<TUserForm>([](TUserForm& user) { user.btnOk->Click(); });
        form.show();
        QTRY_VERIFY(form.Asking());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(requests.size(), std::size_t(1));
        QCOMPARE(requests[0].command, HELP_FINDER);
        QCOMPARE(requests[0].data, 0);
        QCOMPARE(requests[0].file, QString::fromStdString(environment_->common.AppDir) + "Duzivir.hlp");
    }

private:
    std::unique_ptr<StartUpEnvironment> environment_;
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
