#include "SettingsSandbox.h"
#include "engine/Common.h"
#include "forms/Main.h"
#include "platform/Application.h"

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
    void init() {
        application_ = std::make_unique<TApplication>();
        sandbox_ = std::make_unique<SettingsSandbox>();
        Common = TCommon();
        Common.QuestionIndex = 7;
        Common.Terminating = true;
    }
    void cleanup() {
        sandbox_.reset();
        application_.reset();
    }

    void creationPreparesTheSharedState() {
        sandbox_->WriteMachineFile("[General]\nFirstName=Иван\nSecondName=Иванов\nPatronymic=Иванович\n");
        TMainForm form;
        QVERIFY(!Common.Terminating);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Тест \"Ravezedi\""));
        QCOMPARE(application_->Title, QStringLiteral("Тест \"Ravezedi\""));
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
        QCOMPARE(Common.QuestionIndex, 0);
        QCOMPARE(Common.SplashInterval, 5000);

        const QString appDir = QCoreApplication::applicationDirPath() + QDir::separator();
        QCOMPARE(QString::fromStdString(Common.AppDir), appDir);
        QCOMPARE(application_->HelpFile, appDir + QStringLiteral("Duzivir.hlp"));
        QVERIFY(Common.QuestionCount > 0);
        QCOMPARE(Common.QuestionBank.size(), std::size_t(Common.QuestionCount));

        QVERIFY(Common.UserInfo);
        QCOMPARE(QString::fromStdString(Common.UserInfo->SecondName), QStringLiteral("Иванов"));
        QCOMPARE(QString::fromStdString(Common.UserInfo->FirstName), QStringLiteral("Иван"));
        QCOMPARE(QString::fromStdString(Common.UserInfo->Patronymic), QStringLiteral("Иванович"));

        // The help hook is installed: requests other than contents and context help are dropped.
        QVERIFY(!application_->HelpCommand(HELP_QUIT, 0));
        QVERIFY(application_->HelpFile.isEmpty());
    }

    void acceptedCloseWritesTheIdentityAndReleasesTheState() {
        TMainForm form;
        Common.UserInfo->SecondName = "Петров";
        Common.UserInfo->FirstName = "Пётр";
        QVERIFY(!QFile::exists(sandbox_->MachineFile()));
        QSignalSpy closed(&form, &TMainForm::Closed);
        form.show();
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Common.UserInfo);
        QVERIFY(Common.QuestionBank.empty());
        QCOMPARE(Common.QuestionBank.capacity(), std::size_t(0));

        const QSettings stored(sandbox_->MachineFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("SecondName").toString(), QStringLiteral("Петров"));
        QCOMPARE(stored.value("FirstName").toString(), QStringLiteral("Пётр"));
        QCOMPARE(stored.value("Patronymic").toString(), QString());
    }

private:
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<SettingsSandbox> sandbox_;
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
