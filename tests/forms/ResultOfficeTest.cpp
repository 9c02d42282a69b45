// The result window printing through the real office on a private print server: while the office does not
// answer, the window goes on painting with its buttons off; the hung office is then given up and a new one
// prints. Skipped where the office or the print server is not installed.
#include "ModalAnswerer.h"
#include "PaintCounter.h"
#include "PrintedPass.h"
#include "PrivateCups.h"
#include "ProcessGroup.h"
#include "forms/DelError.h"
#include "forms/Result.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/OfficeModule.h"

#include <QStandardPaths>
#include <QtTest>
#include <csignal>

using namespace std::chrono_literals;

class ResultOfficeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!OfficeAndPrintServerInstalled())
            QSKIP("cupsd or soffice is not installed");
        InstallFontSubstitutes();
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->Running(), qPrintable(cups_->Log()));
    }

    void cleanupTestCase() { cups_.reset(); }

    void windowPaintsWhileAHungOfficeIsWaitedFor() {
        automation::ServerRegistry servers;
        OfficeSettings settings;
        settings.CallWait = 4s;
        const WordServerLoader scope(servers, QStringLiteral(DUZIVIR_APP_DIR "/") + OfficeModuleFile,
                                     settings);
        // The office an earlier report started, stopped since.
        servers.Start(automation::WordApplicationProgId);
        const long long hung = scope.StartedOffice();
        QVERIFY(hung > 0);
        ::kill(-pid_t(hung), SIGSTOP);

        TCommon common = Ivanov.Common();
        common.AppDir = DUZIVIR_APP_DIR "/";
        const TRegionalSettings regional = RussianRegion();
        TResultForm form(common, regional, servers, [] { return Ivanov.printed; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList shown;
        ModalAnswerer answerer;
        answerer.Then<TDeleteErrorForm>([&](TDeleteErrorForm& error) {
            shown << error.MessageLabel->text();
            error.OkBtn->click();
        });
        QSignalSpy ended(&form, &TResultForm::ReportEnded);
        const auto before = cups_->Printed().size();
        form.btnPrint->Click();

        const PaintCounter counter(form);
        QTimer repaint;
        connect(&repaint, &QTimer::timeout, &form, [&form] { form.update(); });
        repaint.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 10, 3000);
        QVERIFY(form.Printing());
        QVERIFY(!form.btnOk->Enabled() && !form.btnPrint->Enabled() && !form.btnSite->Enabled());

        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 90000);
        QCOMPARE(shown, QStringList());
        QVERIFY(form.btnOk->Enabled() && form.btnPrint->Enabled() && form.btnSite->Enabled());
        QTRY_VERIFY(!GroupRuns(hung));
        QVERIFY(scope.StartedOffice() > 0 && scope.StartedOffice() != hung);
        QVERIFY(cups_->WaitUntilIdle());
        const QStringList printed = cups_->Printed().mid(before);
        QCOMPARE(printed.size(), 1);
        VerifyPrinted(PrivateCups::Text(printed[0]), Ivanov);
    }

private:
    TApplication application_;
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(ResultOfficeTest)
#include "ResultOfficeTest.moc"
