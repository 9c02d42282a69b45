/*
 * Tests the help path of TApplication, where each test gets a fresh application whose help system
 * is a RecordingHelpSystem filling requests_, so an assertion can see which requests reached the
 * system. The data-driven test installs an OnHelp lambda that forwards to HelpHook with an install
 * directory. Each row then checks HelpCommand's result, the rewritten HelpFile and the single
 * recorded request, or an empty HelpFile and no request. Other tests call HelpHook directly, run
 * HelpCommand without a hook, and drive THelpViewer to open the shipped file, scroll to a context
 * anchor and report a missing file.
 */
#include "platform/Help.h"

#include "RecordingHelpSystem.h"
#include "TempDir.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function. requests_ is emptied before the new recording
    // system is handed it, so counts never include an earlier test's requests.
    void init() {
        application_ = std::make_unique<TApplication>();
        requests_.clear();
        application_->SetHelpSystem(std::make_unique<RecordingHelpSystem>(requests_));
    }
    // Runs after each test so no hook or HelpFile set by one test reaches the next.
    void cleanup() { application_.reset(); }

    // Context rows probe the 500..1000 range at both ends, one step outside and a negative value.
    // Finder rows pass whatever the data. Quit, the raw commands 3 and 257, and command 0 are
    // expected to be refused.
    void hookLetsThroughOnlyContentsAndContextHelp_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<bool>("passes");
        QTest::newRow("context 500") << int(HELP_CONTEXT) << 500 << true;
        QTest::newRow("context 750") << int(HELP_CONTEXT) << 750 << true;
        QTest::newRow("context 1000") << int(HELP_CONTEXT) << 1000 << true;
        QTest::newRow("context 499") << int(HELP_CONTEXT) << 499 << false;
        QTest::newRow("context 1001") << int(HELP_CONTEXT) << 1001 << false;
        QTest::newRow("context -500") << int(HELP_CONTEXT) << -500 << false;
        QTest::newRow("finder 0") << int(HELP_FINDER) << 0 << true;
        QTest::newRow("finder any data") << int(HELP_FINDER) << 12345 << true;
        QTest::newRow("quit") << int(HELP_QUIT) << 0 << false;
        QTest::newRow("contents (3)") << 3 << 0 << false;
        QTest::newRow("key (257)") << 257 << 0 << false;
        QTest::newRow("unknown 0") << 0 << 600 << false;
    }
    void hookLetsThroughOnlyContentsAndContextHelp() {
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(bool, passes);
        application_->OnHelp = [](std::uint16_t command, std::int32_t data, bool& callHelp) {
            return HelpHook(QStringLiteral("/opt/duzivir/"), command, data, callHelp);
        };
        // A different path is set first, so a passing row proves the hook replaced it with the
        // directory plus "Duzivir.hlp", and a refused row proves it was cleared.
        application_->HelpFile = QStringLiteral("/somewhere/else.hlp");

        QCOMPARE(application_->HelpCommand(std::uint16_t(command), data), passes);
        if (passes) {
            QCOMPARE(application_->HelpFile, QStringLiteral("/opt/duzivir/Duzivir.hlp"));
            // A passing request reaches the help system exactly once, with the rewritten file and
            // the command and data unchanged.
            QCOMPARE(requests_.size(), std::size_t(1));
            QCOMPARE(requests_[0].file, QStringLiteral("/opt/duzivir/Duzivir.hlp"));
            QCOMPARE(int(requests_[0].command), command);
            QCOMPARE(requests_[0].data, data);
        } else {
            QVERIFY(application_->HelpFile.isEmpty());
            QVERIFY(requests_.empty());
        }
    }

    // HelpHook returns true in both cases here; its decision is only in callHelp, which is
    // overwritten whatever the caller set: false for quit, true for finder.
    void hookReportsItsDecision() {
        bool callHelp = true;
        QVERIFY(HelpHook(QStringLiteral("/opt/duzivir/"), HELP_QUIT, 0, callHelp));
        QVERIFY(!callHelp);
        callHelp = false;
        QVERIFY(HelpHook(QStringLiteral("/opt/duzivir/"), HELP_FINDER, 0, callHelp));
        QVERIFY(callHelp);
    }

    // With no OnHelp, a non-empty HelpFile is enough even for HELP_QUIT. Clearing it makes
    // HelpCommand return false without recording, so only the first call is counted.
    void withoutHookEveryRequestWithAHelpFileGoesOn() {
        application_->HelpFile = QStringLiteral("/x/Duzivir.hlp");
        QVERIFY(application_->HelpCommand(HELP_QUIT, 0));
        application_->HelpFile.clear();
        QVERIFY(!application_->HelpCommand(HELP_FINDER, 0));
        QCOMPARE(requests_.size(), std::size_t(1));
    }

    // SHIPPED_HELP_FILE comes from the build. Opening at HELP_FINDER must show the title, every
    // listed section and a scroll position of 0.
    void viewerOpensTheShippedHelpFileAtItsContents() {
        THelpViewer viewer;
        viewer.Show(QStringLiteral(SHIPPED_HELP_FILE), HELP_FINDER, 0);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Справка: Тест \"Ravezedi\""));
        const QString text = viewer.Browser().toPlainText();
        for (const char* section : {"Содержание", "Как проходит тестирование", "Клавиши", "Результат",
                                    "Печать результата", "выход из программы"})
            QVERIFY2(text.contains(QString::fromUtf8(section)), section);
        QCOMPARE(viewer.Browser().verticalScrollBar()->value(), 0);
    }

    // Two hundred paragraphs before and after the anchor make the page taller than the viewer, so
    // reaching "context-600" needs a positive scroll value. A later HELP_FINDER on the same viewer
    // must return to the top.
    void viewerScrollsToTheContextAnchor() {
        TempDir dir;
        QString html = QStringLiteral("<html><head><title>T</title></head><body>");
        for (int i = 0; i < 200; ++i)
            html += QStringLiteral("<p>line %1</p>").arg(i);
        html += QStringLiteral("<h2><a name=\"context-600\"></a>Target</h2>");
        for (int i = 0; i < 200; ++i)
            html += QStringLiteral("<p>tail %1</p>").arg(i);
        html += QStringLiteral("</body></html>");
        const std::string file = dir.write("Duzivir.hlp", html.toStdString());

        THelpViewer viewer;
        viewer.Show(QString::fromStdString(file), HELP_CONTEXT, 600);
        QVERIFY(viewer.Browser().verticalScrollBar()->value() > 0);
        viewer.Show(QString::fromStdString(file), HELP_FINDER, 0);
        QCOMPARE(viewer.Browser().verticalScrollBar()->value(), 0);
    }

    // A missing file still opens the viewer, showing a message and the path that failed.
    void viewerSaysWhenTheHelpFileIsMissing() {
        THelpViewer viewer;
        viewer.Show(QStringLiteral("/nonexistent/Duzivir.hlp"), HELP_FINDER, 0);
        QVERIFY(viewer.isVisible());
        const QString text = viewer.Browser().toPlainText();
        QVERIFY(text.contains(QStringLiteral("Не найден файл справки")));
        QVERIFY(text.contains(QStringLiteral("/nonexistent/Duzivir.hlp")));
    }

private:
    std::unique_ptr<TApplication> application_;
    std::vector<HelpRequest> requests_;
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
