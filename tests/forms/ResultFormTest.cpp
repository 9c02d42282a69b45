#include "FinishedPass.h"
#include "ModalAnswerer.h"
#include "RecordingWord.h"
#include "Regions.h"
#include "TempDir.h"
#include "UrlRecorder.h"
#include "forms/DelError.h"
#include "forms/Result.h"
#include "platform/Application.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QtTest>

// The result window: its layout and the nine values in the user's regional forms.
class ResultFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        application_.Title = QStringLiteral("Тест");
    }

    void init() { common_ = FinishedPass({"Иван", "Иванов", "Иванович"}, 3, 2, 66.67, 65); }

    void layout() {
        TResultForm form(common_, russian_, servers_);
        QCOMPARE(form.size(), QSize(448, 465));
        QCOMPARE(form.windowTitle(), QStringLiteral("Результат тестирования"));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        // The logo is drawn unscaled from its corner and cut at the bottom of its area.
        QCOMPARE(form.imgLogo->geometry(), QRect(0, 5, 447, 93));
        QCOMPARE(form.imgLogo->pixmap().size(), QSize(445, 106));
        QVERIFY(!form.imgLogo->hasScaledContents());
        QCOMPARE(form.Label9->pos(), QPoint(97, 109));
        QCOMPARE(form.Label9->font().pixelSize(), 21);
        QCOMPARE(form.Panel1->geometry(), QRect(0, 410, 447, 54));
        QCOMPARE(form.btnOk->geometry(), QRect(126, 5, 45, 45));
        QCOMPARE(form.btnPrint->geometry(), QRect(204, 5, 45, 45));
        QCOMPARE(form.btnSite->geometry(), QRect(276, 5, 45, 45));
        QCOMPARE(form.btnOk->statusTip(), QStringLiteral("Закрыть окно"));
        QCOMPARE(form.btnPrint->statusTip(), QStringLiteral("Печать результатов тестирования"));
        QCOMPARE(form.btnSite->statusTip(), QStringLiteral("Обучение"));
        for (TdxfColorButton* button : {form.btnOk, form.btnPrint, form.btnSite}) {
            QVERIFY(button->toolTip().isEmpty());
            QVERIFY(!button->Glyph().isNull());
        }
        const std::pair<QLabel*, int> rows[] = {
            {form.lSecondName, 144}, {form.lFirstName, 174}, {form.lPatronymic, 204},
            {form.lTotal, 234},      {form.lRight, 264},     {form.lPercent, 294},
            {form.lDuration, 324},   {form.lDate, 354},      {form.lTime, 384}};
        for (const auto& [value, top] : rows)
            QCOMPARE(value->pos(), QPoint(271, top));
        QCOMPARE(form.Label8->text(), QStringLiteral("Процент правильных ответов:"));
        // Captions are whole and end before the values.
        for (QLabel* caption : {form.Label1, form.Label2, form.Label3, form.Label6, form.Label7, form.Label8,
                                form.Label12, form.Label4, form.Label5}) {
            QCOMPARE(caption->width(), caption->sizeHint().width());
            QVERIFY2(caption->geometry().right() < 271, qPrintable(caption->text()));
        }
        QCOMPARE(form.lPercent->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    void valuesInTheRegionalForms_data() {
        QTest::addColumn<TRegionalSettings>("region");
        QTest::addColumn<int>("right");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("expected"); // right, percent, duration, date, time
        const TRegionalSettings comma = RussianRegion();
        const TRegionalSettings noHourZero = Region(",", "%-H:%M:%S", "%d.%m.%Y");
        const TRegionalSettings twelveHour = TwelveHourRegion();
        QTest::newRow("two of three, comma")
            << comma << 2 << 66.67 << 65 << QStringList{"2", "66,67", "00:01:05", "31.12.2026", "23:59:58"};
        QTest::newRow("nothing right")
            << comma << 0 << 0.0 << 65 << QStringList{"0", "0", "00:01:05", "31.12.2026", "23:59:58"};
        QTest::newRow("full score") << comma << 3 << 100.0 << 65
                                    << QStringList{"3", "100", "00:01:05", "31.12.2026", "23:59:58"};
        QTest::newRow("no leading hour zero")
            << noHourZero << 2 << 50.5 << 65 << QStringList{"2", "50,5", "0:01:05", "31.12.2026", "23:59:58"};
        QTest::newRow("12-hour region")
            << twelveHour << 2 << 66.67 << 65
            << QStringList{"2", "66.67", "12:01:05 AM", "12/31/2026", "11:59:58 PM"};
        QTest::newRow("a day and more shows what is beyond whole days")
            << comma << 1 << 33.33 << 86400 + 3661
            << QStringList{"1", "33,33", "01:01:01", "31.12.2026", "23:59:58"};
    }
    void valuesInTheRegionalForms() {
        QFETCH(TRegionalSettings, region);
        QFETCH(int, right);
        QFETCH(double, percent);
        QFETCH(int, seconds);
        QFETCH(QStringList, expected);
        common_.RightCount = right;
        common_.RightPercent = percent;
        common_.TestDuration = seconds / 86400.0;
        QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 58));
        TResultForm form(common_, region, servers_, [&now] { return now; });
        form.show();
        // Read once, when shown: the clock moving on past midnight changes nothing.
        now = now.addSecs(5);
        QTest::qWait(10);
        QCOMPARE(form.lSecondName->text(), QStringLiteral("Иванов"));
        QCOMPARE(form.lFirstName->text(), QStringLiteral("Иван"));
        QCOMPARE(form.lPatronymic->text(), QStringLiteral("Иванович"));
        QCOMPARE(form.lTotal->text(), QStringLiteral("3"));
        const QStringList shown{form.lRight->text(), form.lPercent->text(), form.lDuration->text(),
                                form.lDate->text(), form.lTime->text()};
        QCOMPARE(shown, expected);
        // Value labels fit their text.
        QCOMPARE(form.lDuration->width(), form.lDuration->sizeHint().width());
    }

    void emptyNamesShowEmptyValues() {
        common_.UserInfo = std::make_unique<TUserInfo>();
        TResultForm form(common_, russian_, servers_);
        form.show();
        QCOMPARE(form.lSecondName->text(), QString());
        QCOMPARE(form.Label1->text(), QStringLiteral("Фамилия:"));
    }

    void focusOnOkWhichCloses() {
        TResultForm form(common_, russian_, servers_);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.btnOk);
        form.btnOk->Click();
        QVERIFY(!form.isVisible());
    }

    void siteButtonOpensTheMakersAddress() {
        UrlRecorder recorder;
        TResultForm form(common_, russian_, servers_);
        form.show();
        form.btnSite->Click();
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.zadizara.ru"))});
        QVERIFY(form.isVisible());
    }

    // The print button: the three buttons are off while the report runs, as seen from inside the server's
    // calls and from the report's message, and on again however the report ends.
    void buttonsOffWhilePrinting_data() {
        QTest::addColumn<bool>("templateThere");
        QTest::addColumn<int>("printers");
        QTest::addColumn<QString>("failing"); // the member whose first call fails
        QTest::addColumn<QString>("message"); // caption: text, empty for none
        QTest::addColumn<bool>("unexpected"); // reported by the window once the buttons are back
        const QString building = QStringLiteral("Ошибка формирования отчета.: ");
        QTest::newRow("printed") << true << 1 << QString() << QString() << false;
        QTest::newRow("template missing")
            << false << 1 << QString()
            << building + "В текущем каталоге отсутствует шаблон отчета: Result.dot" << false;
        QTest::newRow("no printer") << true << 0 << QString()
                                    << building + "Не установлен ни один принтер для печати." << false;
        QTest::newRow("no word processor")
            << true << 1 << "Start"
            << building + "На Вашем компьютере не установлен LibreOffice Writer.\r\n"
                          "Для печати отчета необходимо установить LibreOffice Writer."
            << false;
        QTest::newRow("template not opened") << true << 1 << "Add"
                                             << "Предупреждение: Ошибка при открытии шаблона." << false;
        QTest::newRow("report not created")
            << true << 1 << "Item"
            << "Ошибка: Невозможно создать отчет в редакторе LibreOffice Writer." << false;
        QTest::newRow("report not printed") << true << 1 << "PrintOut"
                                            << "Ошибка: Невозможно распечатать отчет." << false;
        // No message of its own: the window reports it as an unexpected error, with the program's title.
        QTest::newRow("hiding the word processor fails")
            << true << 1 << "Visible"
            << "Тест: Word.Visible PropertyPut(False) failed" << true;
    }
    void buttonsOffWhilePrinting() {
        QFETCH(bool, templateThere);
        QFETCH(int, printers);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        QFETCH(bool, unexpected);
        const TempDir appDir;
        if (templateThere)
            appDir.write("Result.dot", "template");
        common_.AppDir = appDir.path().string() + '/';
        RecordingWord word;
        automation::ServerRegistry servers;
        word.Register(servers);
        // Not running: attaching fails and starting is tried.
        word.Running = failing != "Start";
        if (!failing.isEmpty())
            word.FailMember(failing);
        TResultForm form(common_, russian_, servers, &QDateTime::currentDateTime,
                         [printers] { return printers; });
        form.show();
        using States = QList<bool>;
        const auto enabled = [&form] {
            return States{form.btnOk->Enabled(), form.btnPrint->Enabled(), form.btnSite->Enabled()};
        };
        const States off{false, false, false}, on{true, true, true};
        QList<States> duringCalls;
        word.OnCall = [&](const QString&) { duringCalls << enabled(); };
        QStringList shown;
        QList<States> atMessages;
        ModalAnswerer answerer;
        for (int i = 0; i < 2; ++i)
            answerer.Then<TDeleteErrorForm>([&](TDeleteErrorForm& error) {
                atMessages << enabled();
                shown << error.windowTitle() + QStringLiteral(": ") + error.MessageLabel->text();
                error.OkBtn->click();
            });
        form.btnPrint->Click();
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(atMessages, QList<States>(shown.size(), unexpected ? on : off));
        QCOMPARE(duringCalls, QList<States>(word.calls.size(), off));
        QCOMPARE(enabled(), on);
        QVERIFY(form.isVisible());
        form.btnOk->Click();
        QVERIFY(!form.isVisible());
    }

private:
    TApplication application_;
    TCommon common_;
    const automation::ServerRegistry servers_;
    const TRegionalSettings russian_ = RussianRegion();
};

QTEST_MAIN(ResultFormTest)
#include "ResultFormTest.moc"
