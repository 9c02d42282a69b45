#include "FinishedPass.h"
#include "ModalAnswerer.h"
#include "PaintCounter.h"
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
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// How long a report with the recording word processor may take, generously.
constexpr int ReportEndMs = 10000;

using ButtonStates = QList<bool>;
const ButtonStates AllOff{false, false, false}, AllOn{true, true, true};

ButtonStates Enabled(const TResultForm& form) {
    return {form.btnOk->Enabled(), form.btnPrint->Enabled(), form.btnSite->Enabled()};
}

QString Described(const TDeleteErrorForm& error) {
    return error.windowTitle() + QStringLiteral(": ") + error.MessageLabel->text();
}

// The program's directory, with the report template or without, and a recording word processor that runs.
struct PrintSetting {
    explicit PrintSetting(TCommon& common, bool templateThere = true) {
        if (templateThere)
            appDir.write("Result.dot", "template");
        common.AppDir = appDir.path().string() + '/';
        word.Running = true;
        word.Register(servers);
    }

    TempDir appDir;
    RecordingWord word;
    automation::ServerRegistry servers;
};

// Holds the word processor's first call of `member` until opened (at most 30 s): an office slow to answer.
// The call comes on the report's thread; the test opens from its own.
class HeldCall {
public:
    HeldCall(RecordingWord& word, const QString& member) {
        word.OnCall = [this, member](const QString& call) {
            if (held_ || !call.contains(u'.' + member + u' '))
                return;
            held_ = true;
            std::unique_lock lock(mutex_);
            opened_.wait_for(lock, 30s, [this] { return open_; });
        };
    }
    // Whether the call has come.
    bool Held() const { return held_; }
    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

private:
    std::atomic<bool> held_ = false;
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

} // namespace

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
        PrintSetting setting(common_, templateThere);
        RecordingWord& word = setting.word;
        // Not running: attaching fails and starting is tried.
        word.Running = failing != "Start";
        if (!failing.isEmpty())
            word.FailMember(failing);
        TResultForm form(common_, russian_, setting.servers, &QDateTime::currentDateTime,
                         [printers] { return printers; });
        form.show();
        // Recorded on the report's thread (the buttons change only before it starts and after it ends), read
        // once it has ended.
        QList<ButtonStates> duringCalls;
        word.OnCall = [&](const QString&) { duringCalls << Enabled(form); };
        QStringList shown;
        QList<ButtonStates> atMessages;
        ModalAnswerer answerer;
        for (int i = 0; i < 2; ++i)
            answerer.Then<TDeleteErrorForm>([&](TDeleteErrorForm& error) {
                atMessages << Enabled(form);
                shown << Described(error);
                error.OkBtn->click();
            });
        QSignalSpy ended(&form, &TResultForm::ReportEnded);
        form.btnPrint->Click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, ReportEndMs);
        QVERIFY(!form.Printing());
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(atMessages, QList<ButtonStates>(shown.size(), unexpected ? AllOn : AllOff));
        QCOMPARE(duringCalls, QList<ButtonStates>(word.calls.size(), AllOff));
        QCOMPARE(Enabled(form), AllOn);
        QVERIFY(form.isVisible());
        form.btnOk->Click();
        QVERIFY(!form.isVisible());
    }

    // An office slow to answer: the window keeps running its timers and painting meanwhile, with its buttons
    // off; nothing closes it or prints again. Once the office answers, the outcome is shown and the buttons
    // are on again.
    void windowRunsWhileTheOfficeIsWaitedFor() {
        PrintSetting setting(common_);
        setting.word.FailMember("PrintOut");
        HeldCall printOut(setting.word, "PrintOut");
        TResultForm form(common_, russian_, setting.servers, &QDateTime::currentDateTime, [] { return 1; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList shown;
        ModalAnswerer answerer;
        answerer.Then<TDeleteErrorForm>([&](TDeleteErrorForm& error) {
            shown << Described(error);
            error.OkBtn->click();
        });
        QSignalSpy ended(&form, &TResultForm::ReportEnded);
        form.btnPrint->Click();
        QTRY_VERIFY(printOut.Held());

        bool fired = false;
        QTimer::singleShot(0, &form, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        const PaintCounter counter(form);
        form.update();
        QTRY_VERIFY(counter.paints > 0);
        QVERIFY(!form.grab().isNull());
        QCOMPARE(Enabled(form), AllOff);

        QTest::keyClick(&form, Qt::Key_Escape);
        form.reject();
        form.accept();
        form.close();
        form.btnPrint->Click();
        QVERIFY(form.isVisible());
        QVERIFY(form.Printing());
        QVERIFY(shown.isEmpty());

        printOut.Open();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, ReportEndMs);
        QCOMPARE(shown, QStringList{"Ошибка: Невозможно распечатать отчет."});
        QCOMPARE(Enabled(form), AllOn);
        QCOMPARE(setting.word.calls.filter(QStringLiteral("Word.Application")).size(), 1);
        QCOMPARE(setting.word.calls.filter(QStringLiteral(".PrintOut ")).size(), 1);
        QVERIFY(form.isVisible());
        form.btnOk->Click();
        QVERIFY(!form.isVisible());
    }

    // The window destroyed under a running report, as when the program ends: no hang, no crash; the report
    // tidies up in the office, and what it had yet to show is dropped.
    void windowDestroyedWhilePrinting_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("messagesShown");
        QTest::newRow("while the office is waited for") << "held" << 0;
        QTest::newRow("with the report's message on its way") << "posted" << 0;
        QTest::newRow("while the report's message is up") << "shown" << 1;
    }
    void windowDestroyedWhilePrinting() {
        QFETCH(QString, when);
        QFETCH(int, messagesShown);
        PrintSetting setting(common_);
        setting.word.FailMember("PrintOut");
        std::optional<HeldCall> printOut;
        if (when != "shown")
            printOut.emplace(setting.word, "PrintOut");
        auto form = std::make_unique<TResultForm>(common_, russian_, setting.servers,
                                                  &QDateTime::currentDateTime, [] { return 1; });
        form->show();
        ModalAnswerer answerer;
        answerer.Then<TDeleteErrorForm>([&form](TDeleteErrorForm& error) {
            form.reset();
            error.OkBtn->click();
        });
        form->btnPrint->Click();
        if (when == "shown") {
            QTRY_VERIFY_WITH_TIMEOUT(!form, ReportEndMs);
        } else {
            QTRY_VERIFY(printOut->Held());
            std::jthread opener;
            if (when == "held") {
                // Opened from another thread: this one waits in the window's destruction.
                opener = std::jthread([&printOut] {
                    std::this_thread::sleep_for(200ms);
                    printOut->Open();
                });
            } else {
                // The report's message is sent meanwhile, while this thread takes no events (sent later, it
                // is dropped all the same).
                printOut->Open();
                std::this_thread::sleep_for(200ms);
            }
            form.reset();
            QCoreApplication::processEvents();
        }
        QCOMPARE(answerer.seen.size(), messagesShown);
        const QStringList& calls = setting.word.calls;
        QCOMPARE(calls.mid(calls.size() - 2),
                 (QStringList{"Document1.Close Method(False, Error 80020004, Error 80020004)",
                              "Word.Visible PropertyPut(True)"}));
    }

private:
    TApplication application_;
    TCommon common_;
    const automation::ServerRegistry servers_;
    const TRegionalSettings russian_ = RussianRegion();
};

QTEST_MAIN(ResultFormTest)
#include "ResultFormTest.moc"
