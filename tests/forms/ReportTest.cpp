/*
 * Tests PrintResultReport against a RecordingWord that records every server call as a string. The
 * test injects the program directory, a printer counter, the server registry, a clock, the
 * regional settings and an error sink. The sink appends "Message …" lines to that same call list,
 * so messages can be checked in order among the calls. Failures are injected by call index
 * (FailCall) or by member and occurrence (FailMember). init rebuilds the recorder and the registry
 * before every test; the template in appDir_ is written once for the whole run.
 */
#include "forms/Report.h"

#include "Fifo.h"
#include "FinishedPass.h"
#include "LogCapture.h"
#include "RecordingWord.h"
#include "Regions.h"
#include "TempDir.h"

#include <QDir>
#include <QtTest>
#include <filesystem>

namespace {

// The captions and texts PrintResultReport shows; the tests compare them verbatim, so any change
// of wording has to be made here as well.
const QString BuildCaption = QStringLiteral("Ошибка формирования отчета.");
const QString TemplateMissing = QStringLiteral("В текущем каталоге отсутствует шаблон отчета: Result.dot");
const QString NoPrinter = QStringLiteral("Не установлен ни один принтер для печати.");
const QString NoWordProcessor = QStringLiteral("На Вашем компьютере не установлен LibreOffice Writer.\r\n"
                                               "Для печати отчета необходимо установить LibreOffice Writer.");
const QString NotOpened = QStringLiteral("Предупреждение: Ошибка при открытии шаблона.");
const QString NotCreated = QStringLiteral("Ошибка: Невозможно создать отчет в редакторе LibreOffice Writer.");
const QString NotPrinted = QStringLiteral("Ошибка: Невозможно распечатать отчет.");

// Attach is the first call of every report that reaches the server; Start follows it only when
// attaching fails.
const QString Attach = QStringLiteral("Attach Word.Application");
const QString Start = QStringLiteral("Start Word.Application");
// Showing the word processor again ends every report that got past hiding it, failed or not.
const QString ShowAgain = QStringLiteral("Word.Visible PropertyPut(True)");

// A message as the tests record it among the calls: "Message caption: text".
QString Message(const QString& captionAndText) {
    // Messages go into the same list as the server calls, and this prefix is what Messages()
    // filters on.
    return QStringLiteral("Message ") + captionAndText;
}
QString Message(const QString& caption, const QString& text) {
    return Message(caption + QStringLiteral(": ") + text);
}

// The default is the name the recorder gives to the first document a test creates.
QString CloseCall(const QString& document = QStringLiteral("Document1")) {
    return document + QStringLiteral(".Close Method(False, Error 80020004, Error 80020004)");
}

// The calls of a report that goes through, once the server is obtained: `texts` are the nine values.
QStringList ReportCalls(const QString& templatePath, const QStringList& texts,
                        const QString& document = QStringLiteral("Document1")) {
    // The order is: hide, get Documents, add from the template, get the active document and the
    // selection, fill each bookmark, print, close unsaved, minimise, show. With nine bookmarks
    // that is 5 + 9×4 + 4 = 45 calls.
    QStringList calls{
        QStringLiteral("Word.Visible PropertyPut(False)"),
        QStringLiteral("Word.Documents MethodOrPropertyGet()"),
        QStringLiteral("Documents.Add Method(\"%1\")").arg(templatePath),
        QStringLiteral("Word.ActiveDocument MethodOrPropertyGet()"),
        QStringLiteral("Word.Selection MethodOrPropertyGet()"),
    };
    // texts[i] belongs to ReportBookmarks[i], so texts needs at least as many entries as there are
    // bookmarks.
    for (int i = 0; i < RecordingWord::ReportBookmarks.size(); ++i)
        calls << document + QStringLiteral(".Bookmarks MethodOrPropertyGet()")
              << QStringLiteral("Bookmarks.Item Method(\"%1\")").arg(RecordingWord::ReportBookmarks[i])
              << QStringLiteral("Bookmark.Select Method()")
              << QStringLiteral("Selection.InsertBefore Method(\"%1\")").arg(texts[i]);
    calls << document + QStringLiteral(".PrintOut Method(Error 80020004)") << CloseCall(document)
          << QStringLiteral("Word.WindowState PropertyPut(2)") << ShowAgain;
    return calls;
}

// The values of the fixture's pass, then the date and time given.
QStringList Texts(const QString& date, const QString& time) {
    // The second name comes first although FinishedPass takes the first name first. 65 seconds
    // gives "00:01:05", and 66.67 gives "66,67" in the Russian region's decimal comma.
    return {"Иванов", "Иван", "Иванович", "3", "2", "66,67", "00:01:05", date, time};
}

QStringList Messages(const QStringList& calls) {
    return calls.filter(QRegularExpression(QStringLiteral("^Message ")));
}

// Runs in another current directory while it lives.
class CurrentDirectory {
public:
    // Restores the previous directory on destruction, so a failing check cannot leave later tests
    // in the temporary directory.
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace

// Printing the result report through the word processor server: the calls in order, their arguments, and
// what each failure shows and tidies up.
class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Written once: every test that keeps the default AppDir finds this template.
        appDir_.write("Result.dot", "template");
        templatePath_ = QString::fromStdString(appDir_.file("Result.dot"));
        // Three questions, two right, 66.67 percent, 65 seconds.
        common_ = FinishedPass({"Иван", "Иванов", "Иванович"}, 3, 2, 66.67, 65);
    }

    void init() {
        // A fresh recorder per test, so calls, documents and printouts start empty.
        word_ = std::make_unique<RecordingWord>();
        // Running by default, so a report begins with Attach alone, without Start.
        word_->Running = true;
        servers_ = std::make_unique<automation::ServerRegistry>();
        word_->Register(*servers_);
        // printers_ is what CountPrinters returns; printerCounts_ counts how often it was asked.
        printers_ = 1;
        printerCounts_ = 0;
        // A fixed clock gives the date "31.12.2026" and the time "23:59:58" in the Russian region.
        now_ = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
        regional_ = RussianRegion();
        // The trailing slash matters because the template name is appended to AppDir directly:
        // "/nonexistent/" is logged as "/nonexistent/Result.dot".
        parts_ = {.AppDir = QString::fromStdString(appDir_.path().string()) + u'/',
                  .CountPrinters =
                      [this] {
                          ++printerCounts_;
                          return printers_;
                      },
                  .Servers = servers_.get(),
                  .Now = [this] { return now_; },
                  .Regional = &regional_,
                  .ShowError = [this](const QString& caption,
                                      const QString& text) { word_->calls << Message(caption, text); }};
    }

    void successfulReport_data() {
        QTest::addColumn<TRegionalSettings>("region");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Russian") << RussianRegion() << QTime(23, 59, 58)
                                 << Texts(QStringLiteral("31.12.2026"), QStringLiteral("23:59:58"));
        // The 12-hour time form is applied to the duration too: 65 seconds has zero hours and
        // shows as "12:01:05 AM". 13:05:09 shows as "01:05:09 PM", and the percent uses a point.
        QStringList twelveHour{"Иванов", "Иван",        "Иванович",   "3",          "2",
                               "66.67",  "12:01:05 AM", "12/31/2026", "01:05:09 PM"};
        QTest::newRow("12-hour") << TwelveHourRegion() << QTime(13, 5, 9) << twelveHour;
    }
    void successfulReport() {
        QFETCH(TRegionalSettings, region);
        QFETCH(QTime, time);
        QFETCH(QStringList, texts);
        regional_ = region;
        // Only the time of day changes; the date stays 31.12.2026.
        now_.setTime(time);
        PrintResultReport(common_, parts_);
        // The whole sequence must match: no extra, missing or reordered call.
        QCOMPARE(word_->calls, QStringList{Attach} + ReportCalls(templatePath_, texts));
        QCOMPARE(word_->printouts.size(), 1u);
        QStringList printed;
        // Reads the values from the snapshot taken at PrintOut, not from the document, which is
        // closed afterwards.
        for (const QString& bookmark : RecordingWord::ReportBookmarks)
            printed << word_->printouts[0].bookmarks.at(bookmark);
        QCOMPARE(printed, texts);
        // The report document is closed without saving, and the word processor ends visible in
        // window state 2.
        QVERIFY(!word_->documents[0].open);
        QVERIFY(!word_->documents[0].saved);
        QVERIFY(word_->Visible);
        QCOMPARE(word_->WindowState, 2);
    }

    // A word processor the user already has running, with a document of his own: it is hidden while the
    // report is made in a new document, then shown again minimised; the user's document stays as it was.
    void runningWordProcessorKeepsTheUsersDocument() {
        // The user's document becomes documents[0], so the report is documents[1], yet its
        // printout is named "Document1".
        word_->OpenUserDocument(QStringLiteral("Письмо"));
        std::optional<bool> visibleWhilePrinting;
        // Records the visibility at the moment of printing, since by the end it is already visible
        // again.
        word_->OnCall = [&](const QString& call) {
            if (call.contains(QStringLiteral(".PrintOut ")))
                visibleWhilePrinting = word_->Visible;
        };
        PrintResultReport(common_, parts_);
        QCOMPARE(visibleWhilePrinting, false);
        QVERIFY(word_->Visible);
        QCOMPARE(word_->WindowState, 2);
        QCOMPARE(word_->documents.size(), 2u);
        QVERIFY(word_->documents[0].open);
        // No bookmark was written into the user's document.
        QVERIFY(word_->documents[0].bookmarks.empty());
        QCOMPARE(word_->printouts.size(), 1u);
        QCOMPARE(word_->printouts[0].document, QStringLiteral("Document1"));
        QVERIFY(!word_->documents[1].open);
    }

    // A failure made at each call of a report in turn: the message it shows, the document closed unsaved
    // where it was obtained, the word processor shown again last.
    void failureAtEveryCall_data() {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("printed");
        // report is the expected sequence of a successful report; at() gives the index of the
        // first call that starts with a prefix, or -1.
        const QStringList report =
            QStringList{Attach} + ReportCalls(templatePath_, Texts("31.12.2026", "23:59:58"));
        const auto at = [&report](const QString& start) {
            for (int i = 0; i < report.size(); ++i)
                if (report[i].startsWith(start))
                    return i;
            return -1;
        };
        const int hide = at("Word.Visible"), documents = at("Word.Documents"),
                  active = at("Word.ActiveDocument"), printOut = at("Document1.PrintOut"),
                  close = at("Document1.Close"), minimise = at("Word.WindowState"),
                  showAgain = int(report.size()) - 1;
        for (int i = 0; i < report.size(); ++i) {
            // By default the calls run up to and including the failing one and stop there. Only
            // the last call, showing again, keeps this default.
            QStringList expected = report.mid(0, i + 1);
            bool throws = false;
            bool printed = false;
            // A failed attach falls back to Start, and the report then goes through unchanged.
            if (i == 0) {
                expected = QStringList{Attach, Start} + report.mid(1);
                printed = true;
            } else if (i == hide) {
                expected << ShowAgain;
                throws = true;
            } else if (i == documents || i == documents + 1) {
                expected << Message(NotOpened) << ShowAgain;
            } else if (i == active) {
                expected << Message(NotCreated) << ShowAgain;
            } else if (i < printOut) {
                expected << Message(NotCreated) << CloseCall() << ShowAgain;
            } else if (i == printOut) {
                expected << Message(NotPrinted) << CloseCall() << ShowAgain;
            } else if (i == close) {
                // Not closed, so still held: closed again.
                expected << Message(NotPrinted) << CloseCall() << ShowAgain;
                printed = true;
            } else if (i == minimise) {
                expected << Message(NotPrinted) << ShowAgain;
                printed = true;
            } else {
                // Every other index must be the final call.
                QCOMPARE(i, showAgain);
                printed = true;
            }
            // Row names carry the index and the failing call so a failure points at its step.
            QTest::addRow("%d %s", i, qPrintable(report[i])) << i << expected << throws << printed;
        }
    }
    void failureAtEveryCall() {
        QFETCH(int, failAt);
        QFETCH(QStringList, expected);
        QFETCH(bool, throws);
        QFETCH(bool, printed);
        // The index counts recorded calls from Attach, which is index 0.
        word_->FailCall(failAt);
        if (throws)
            QVERIFY_THROWS_EXCEPTION(automation::Error, PrintResultReport(common_, parts_));
        else
            PrintResultReport(common_, parts_);
        QCOMPARE(word_->calls, expected);
        QCOMPARE(word_->printouts.size(), printed ? 1u : 0u);
        // A document is never saved, whichever call failed.
        for (const RecordingWord::Document& document : word_->documents)
            QVERIFY(!document.saved);
    }

    // A clean-up call that fails as well neither shows a second message nor hides the first failure.
    void failingCleanUpStaysQuiet_data() {
        // "Visible:2" fails the second Visible call, which is showing again; "Item:3" fails the
        // third bookmark lookup.
        QTest::addColumn<QStringList>("failures"); // member:occurrence
        QTest::addColumn<QString>("message");      // empty: the failure propagates
        QTest::addColumn<QString>("lastCalls");
        // Both Visible calls fail: the exception raised is the one from hiding, and the failed
        // showing again neither replaces it nor shows a message.
        QTest::newRow("hiding and showing again fail") << QStringList{"Visible:1", "Visible:2"} << QString()
                                                       << "Word.Visible PropertyPut(False)|" + ShowAgain;
        QTest::newRow("a bookmark and the closing fail")
            << QStringList{"Item:3", "Close:1"} << NotCreated << CloseCall() + u'|' + ShowAgain;
        QTest::newRow("printing and the closing fail")
            << QStringList{"PrintOut:1", "Close:1"} << NotPrinted << CloseCall() + u'|' + ShowAgain;
        // The Close after printing fails, and so does the Close that retries it.
        QTest::newRow("closing fails twice")
            << QStringList{"Close:1", "Close:2"} << NotPrinted << CloseCall() + u'|' + ShowAgain;
        QTest::newRow("printing and showing again fail")
            << QStringList{"PrintOut:1", "Visible:2"} << NotPrinted << CloseCall() + u'|' + ShowAgain;
    }
    void failingCleanUpStaysQuiet() {
        QFETCH(QStringList, failures);
        QFETCH(QString, message);
        QFETCH(QString, lastCalls);
        for (const QString& failure : failures)
            word_->FailMember(failure.section(u':', 0, 0), failure.section(u':', 1).toInt());
        if (message.isEmpty()) {
            try {
                PrintResultReport(common_, parts_);
                QFAIL("the failure to hide the word processor did not propagate");
            } catch (const automation::Error& error) {
                // The exception is from hiding, not from the later failed showing again.
                QCOMPARE(error.message(), QStringLiteral("Word.Visible PropertyPut(False) failed"));
            }
            QVERIFY(Messages(word_->calls).isEmpty());
        } else {
            PrintResultReport(common_, parts_);
            QCOMPARE(Messages(word_->calls), QStringList{Message(message)});
        }
        const QStringList last = lastCalls.split(u'|');
        // Compares only the tail of the calls, as many as lastCalls lists.
        QCOMPARE(word_->calls.mid(word_->calls.size() - last.size()), last);
    }

    // Why a report failed is logged for the administrator before the candidate's message, and so is a
    // clean-up that failed after it.
    void failureReasonsLogged_data() {
        QTest::addColumn<QString>("appDir");       // empty: the one with the template
        QTest::addColumn<QStringList>("failures"); // member:occurrence
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("expected"); // the log lines and the messages, in order
        const QString printOutFailed =
            "Log Printing the report failed: Document1.PrintOut Method(Error 80020004) failed";
        // The path in the log line is AppDir with the template name appended.
        QTest::newRow("template missing") << "/nonexistent/" << QStringList() << true
                                          << QStringList{"Log No report template at /nonexistent/Result.dot",
                                                         Message(BuildCaption, TemplateMissing)};
        // Not running and Start failing: both attempts are logged before the message.
        QTest::newRow("neither attached nor started")
            << QString() << QStringList{"Start:1"} << false
            << QStringList{"Log No word processor to attach to: Word.Application is not running",
                           "Log Starting the word processor failed: Start Word.Application failed",
                           Message(BuildCaption, NoWordProcessor)};
        QTest::newRow("template not opened")
            << QString() << QStringList{"Add:1"} << true
            << QStringList{"Log Opening the report template failed: Documents.Add Method(\"" + templatePath_ +
                               "\") failed",
                           Message(NotOpened)};
        // The second bookmark lookup names "FirstName", the second value of the report.
        QTest::newRow("report not created")
            << QString() << QStringList{"Item:2"} << true
            << QStringList{"Log Filling the report failed: Bookmarks.Item Method(\"FirstName\") failed",
                           Message(NotCreated)};
        QTest::newRow("report not printed") << QString() << QStringList{"PrintOut:1"} << true
                                            << QStringList{printOutFailed, Message(NotPrinted)};
        // Clean-up failures are logged after the user's message, each with its own reason.
        QTest::newRow("closing and showing again fail as well")
            << QString() << QStringList{"PrintOut:1", "Close:1", "Visible:2"} << true
            << QStringList{printOutFailed, Message(NotPrinted),
                           "Log Closing the unfinished report failed: " + CloseCall() + " failed",
                           "Log Showing the word processor again failed: " + ShowAgain + " failed"};
    }
    void failureReasonsLogged() {
        QFETCH(QString, appDir);
        QFETCH(QStringList, failures);
        QFETCH(bool, running);
        QFETCH(QStringList, expected);
        if (!appDir.isEmpty())
            parts_.AppDir = appDir;
        word_->Running = running;
        for (const QString& failure : failures)
            word_->FailMember(failure.section(u':', 0, 0), failure.section(u':', 1).toInt());
        // Feeds the "duzivir.printing" log category into the call list as "Log …" lines while
        // capture lives, so log lines and messages interleave in order.
        const LogCapture capture("duzivir.printing",
                                 [this](const QString& message) { word_->calls << "Log " + message; });
        PrintResultReport(common_, parts_);
        // Keeps only log lines and messages, in their recorded order.
        QCOMPARE(word_->calls.filter(QRegularExpression(QStringLiteral("^(Log|Message) "))), expected);
    }

    void noWordProcessor_data() {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("neither attaches nor starts")
            << true << QStringList{Attach, Start, Message(BuildCaption, NoWordProcessor)};
        QTest::newRow("no server registered") << false << QStringList{Message(BuildCaption, NoWordProcessor)};
    }
    void noWordProcessor() {
        QFETCH(bool, registered);
        QFETCH(QStringList, expected);
        word_->Running = false;
        word_->FailMember(QStringLiteral("Start"));
        // An empty registry: the recorder is not in it, so neither Attach nor Start is recorded.
        const automation::ServerRegistry none;
        if (!registered)
            parts_.Servers = &none;
        PrintResultReport(common_, parts_);
        // The two lines and nothing after them.
        QCOMPARE(word_->calls, expected);
    }

    // The template and the printers are checked first; the server is not contacted when either is missing.
    void endsBeforeTheServer_data() {
        QTest::addColumn<QString>("place"); // what stands at the program's directory
        QTest::addColumn<int>("printers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("printerCounts");
        // The template is looked for only in AppDir: the copy in the current directory is ignored.
        // The printers are not counted once the template is missing.
        QTest::newRow("template only in the current directory") << "nothing" << 1 << TemplateMissing << 0;
        QTest::newRow("no template and no printer") << "nothing" << 0 << TemplateMissing << 0;
        QTest::newRow("a directory named Result.dot") << "directory" << 1 << TemplateMissing << 0;
        QTest::newRow("a FIFO named Result.dot") << "fifo" << 1 << TemplateMissing << 0;
        QTest::newRow("no program directory known") << "unknown" << 1 << TemplateMissing << 0;
        // With the template in place, the printers are asked once, and there are none.
        QTest::newRow("no printer") << "template" << 0 << NoPrinter << 1;
    }
    void endsBeforeTheServer() {
        QFETCH(QString, place);
        QFETCH(int, printers);
        QFETCH(QString, message);
        QFETCH(int, printerCounts);
        // The current directory holds a template all the time.
        const TempDir current;
        // A template always sits in the current directory, so any fallback to it would make the
        // report go on.
        current.write("Result.dot", "template");
        // Declared after current, so the directory is restored before the temporary one is
        // removed.
        const CurrentDirectory inCurrent(QString::fromStdString(current.path().string()));
        const TempDir other;
        // Only a regular file counts as the template: a directory or a FIFO with the name is
        // treated as missing.
        if (place == "directory")
            std::filesystem::create_directory(other.file("Result.dot"));
        else if (place == "fifo")
            MakeFifo(other.file("Result.dot"));
        // An empty AppDir means no program directory is known.
        if (place == "unknown")
            parts_.AppDir.clear();
        else if (place != "template")
            parts_.AppDir = QString::fromStdString(other.path().string()) + u'/';
        // printers_ is set after AppDir so each row chooses both.
        printers_ = printers;
        PrintResultReport(common_, parts_);
        QCOMPARE(word_->calls, QStringList{Message(BuildCaption, message)});
        QCOMPARE(printerCounts_, printerCounts);
    }

    // Two reports, two documents, each with the date and time of its own printing. The first starts the
    // server, which is not running yet; the second attaches to it.
    void printingTwice() {
        // The recorder is running after the first report starts it, so the second report attaches.
        word_->Running = false;
        PrintResultReport(common_, parts_);
        // The second report reads the clock anew: 01.01.2027 00:01:13.
        now_ = QDateTime(QDate(2027, 1, 1), QTime(0, 1, 13));
        PrintResultReport(common_, parts_);
        const QStringList first = Texts("31.12.2026", "23:59:58");
        const QStringList second = Texts("01.01.2027", "00:01:13");
        // The second report gets the recorder's next document name.
        const QStringList expected = QStringList{Attach, Start} + ReportCalls(templatePath_, first) +
                                     QStringList{Attach} +
                                     ReportCalls(templatePath_, second, QStringLiteral("Document2"));
        QCOMPARE(word_->calls, expected);
        QCOMPARE(word_->printouts.size(), 2u);
        QCOMPARE(word_->printouts[0].document, QStringLiteral("Document1"));
        QCOMPARE(word_->printouts[0].bookmarks.at("Time"), QStringLiteral("23:59:58"));
        QCOMPARE(word_->printouts[1].document, QStringLiteral("Document2"));
        QCOMPARE(word_->printouts[1].bookmarks.at("Date"), QStringLiteral("01.01.2027"));
        QCOMPARE(word_->printouts[1].bookmarks.at("Time"), QStringLiteral("00:01:13"));
    }

    // A template without the "Duration" bookmark: the six before it are filled, then the document is
    // closed unsaved and nothing is printed.
    void templateWithoutABookmark() {
        // The template lacks one bookmark; looking it up fails.
        word_->TemplateBookmarks.removeAll(QStringLiteral("Duration"));
        PrintResultReport(common_, parts_);
        const QStringList texts = Texts("31.12.2026", "23:59:58");
        const RecordingWord::Document& document = word_->documents.at(0);
        // The six values before Duration are in place.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(document.bookmarks.at(RecordingWord::ReportBookmarks[i]), texts[i]);
        // Filling stops at Duration, so Date stays empty.
        QCOMPARE(document.bookmarks.at("Date"), QString());
        QVERIFY(!document.open);
        QVERIFY(!document.saved);
        QVERIFY(word_->printouts.empty());
        // The failed lookup is the last fill call; the message, the unsaved close and showing
        // again follow.
        QCOMPARE(word_->calls.mid(word_->calls.size() - 4),
                 (QStringList{"Bookmarks.Item Method(\"Duration\")", Message(NotCreated), CloseCall(),
                              ShowAgain}));
    }

private:
    // The program's directory holding the template, shared by all tests.
    TempDir appDir_;
    QString templatePath_;
    TCommon common_;
    std::unique_ptr<RecordingWord> word_;
    std::unique_ptr<automation::ServerRegistry> servers_;
    // Returned by the injected CountPrinters.
    int printers_ = 1;
    // How many times CountPrinters was called during a test.
    int printerCounts_ = 0;
    QDateTime now_;
    TRegionalSettings regional_;
    // The parts handed to PrintResultReport, rebuilt by init before every test.
    TReportParts parts_;
};

// Creates the application and runs each private slot with init before it.
QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
