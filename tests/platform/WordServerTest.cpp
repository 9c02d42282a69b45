// The "Word.Application" server with the real office and a private print server: starting and attaching,
// printed reports read back from the print server, failures of the template, the members and the office.
#include "platform/office/WordServer.h"

#include "Fifo.h"
#include "PrivateCups.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>
#include <thread>
#include <unistd.h>

using namespace automation;
using namespace std::chrono_literals;

namespace {

const QStringList BookmarkNames = {"SecondName",     "FirstName", "Patronymic",
                                   "QuestionNumber", "Right",     "RightPercent",
                                   "Duration",       "Date",      "Time"};

struct Report {
    QStringList values; // in the order of BookmarkNames
};

const Report Ivanov{
    {"Иванов", "Пётр", "Сергеевич", "37", "29", "78,38", "0:41:07", "05.03.2024", "14:25:36"}};
const Report Petrova{{"Петрова", "Анна", "Ильинична", "12", "3", "25", "1:02:59", "06.03.2024", "09:05:01"}};

ObjectRef ObjectOf(const Variant& value) {
    return AsObject(value, QStringLiteral("the value"));
}

// The calls the result window's print makes, in its order: a document from the template, the nine
// bookmarks filled, printed and closed unsaved.
void PrintReport(automation::Object& word, const QString& templatePath, const Report& report) {
    Put(word, "Visible", false);
    Call(*ObjectOf(Get(word, "Documents")), "Add", {templatePath});
    const ObjectRef document = ObjectOf(Get(word, "ActiveDocument"));
    const ObjectRef selection = ObjectOf(Get(word, "Selection"));
    for (int k = 0; k < BookmarkNames.size(); ++k) {
        Call(*ObjectOf(Call(*ObjectOf(Get(*document, "Bookmarks")), "Item", {BookmarkNames[k]})), "Select");
        Call(*selection, "InsertBefore", {report.values[k]});
    }
    Call(*document, "PrintOut", {Missing()});
    Call(*document, "Close", {false, Missing(), Missing()});
    Put(word, "WindowState", std::int32_t(2));
    Put(word, "Visible", true);
}

// Each value on its own row, after its label.
void VerifyPrinted(const QString& text, const Report& report) {
    const auto& v = report.values;
    const QStringList rows = {"Фамилия\\s+" + v[0],
                              "Имя\\s+" + v[1],
                              "Отчество\\s+" + v[2],
                              "Количество вопросов\\s+" + v[3],
                              "Правильных ответов\\s+" + v[4],
                              "Процент правильных ответов\\s+" + QRegularExpression::escape(v[5]) + "\\s*%",
                              "Затраченное время\\s+" + v[6],
                              "Дата: " + v[7] + ", время: " + v[8]};
    for (const QString& row : rows)
        QVERIFY2(text.contains(QRegularExpression(row)), qPrintable(row + " not in:\n" + text));
}

bool GroupRuns(long long group) {
    return group > 0 && ::kill(-pid_t(group), 0) == 0;
}

bool Signal(long long group, int signal) {
    return group > 0 && ::kill(-pid_t(group), signal) == 0;
}

// How a call failed, if it did, and how long it took.
struct Failure {
    bool thrown = false;
    std::int32_t code = 0;
    QString message;
    qint64 ms = 0;

    bool Is(std::int32_t expected, std::chrono::milliseconds within = 20s) const {
        return thrown && code == expected && ms < within.count();
    }
    QString Text() const {
        return thrown
                   ? QStringLiteral("%1 after %2 ms: %3").arg(Describe(ErrorValue{code})).arg(ms).arg(message)
                   : QStringLiteral("no failure after %1 ms").arg(ms);
    }
};

template <typename Call>
Failure FailureOf(Call call) {
    QElapsedTimer timer;
    timer.start();
    try {
        call();
    } catch (const Error& error) {
        return {true, error.code(), error.message(), timer.elapsed()};
    }
    return {false, 0, {}, timer.elapsed()};
}

// The call (the arguments after the first two) fails with the code in less than the time.
#define VERIFY_FAILS(code, within, ...)                                                                      \
    do {                                                                                                     \
        const Failure failure = FailureOf([&] { __VA_ARGS__; });                                             \
        QVERIFY2(failure.Is(code, within), qPrintable(failure.Text()));                                      \
    } while (false)

} // namespace

class WordServerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrivateCups> cups_;
    // The profiles of the offices the tests start: one for the shared office, one for those started one at a
    // time. Offices with one profile are one office: a second start hands its arguments to the first.
    std::unique_ptr<TempDir> profiles_;
    int pipes_ = 0;
    // The office most tests share, started by the first that needs it.
    std::unique_ptr<ServerRegistry> sharedServers_;
    std::unique_ptr<WordServerScope> sharedScope_;

    OfficeSettings Settings(const char* profile = "own") {
        OfficeSettings settings;
        settings.PipeName = QStringLiteral("duzivir-test-%1-%2").arg(::getpid()).arg(++pipes_);
        settings.ProfileDir = QString::fromStdString(profiles_->file(profile));
        return settings;
    }

    ObjectRef SharedWord() {
        if (!sharedScope_) {
            sharedServers_ = std::make_unique<ServerRegistry>();
            sharedScope_ = std::make_unique<WordServerScope>(*sharedServers_, Settings("shared"));
        }
        try {
            return sharedServers_->Attach(WordApplicationProgId);
        } catch (const Error&) {
            return sharedServers_->Start(WordApplicationProgId);
        }
    }

    static QString Template() { return QStringLiteral(REPORT_TEMPLATE); }

private slots:
    void initTestCase() {
        if (!PrivateCups::Installed() || QStandardPaths::findExecutable("soffice").isEmpty())
            QSKIP("cupsd or soffice is not installed");
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->Running(), qPrintable(cups_->Log()));
        profiles_ = std::make_unique<TempDir>();
    }

    void cleanupTestCase() {
        sharedScope_.reset();
        sharedServers_.reset();
        cups_.reset();
    }

    void init() {
        if (cups_)
            QVERIFY(cups_->WaitUntilIdle());
    }

    void startsColdThenAttachesWarmAndPrintsEachReport() {
        ServerRegistry servers;
        WordServerScope scope(servers, Settings());
        VERIFY_FAILS(ServerUnavailable, 20s, servers.Attach(WordApplicationProgId));
        QCOMPARE(scope.StartedOffice(), 0LL);

        const auto before = cups_->Printed().size();
        PrintReport(*servers.Start(WordApplicationProgId), Template(), Ivanov);
        const long long office = scope.StartedOffice();
        QVERIFY(GroupRuns(office));
        PrintReport(*servers.Attach(WordApplicationProgId), Template(), Petrova);
        QCOMPARE(scope.StartedOffice(), office);

        QVERIFY(cups_->WaitUntilIdle());
        const QStringList printed = cups_->Printed().mid(before);
        QCOMPARE(printed.size(), 2);
        const QString first = PrivateCups::Text(printed[0]);
        const QString second = PrivateCups::Text(printed[1]);
        VerifyPrinted(first, Ivanov);
        VerifyPrinted(second, Petrova);
        QVERIFY(!first.contains("Петрова"));
        QVERIFY(!second.contains("Иванов"));
    }

    void endsTheOfficeItStartedAndOnlyThat() {
        long long office = 0;
        {
            ServerRegistry servers;
            WordServerScope scope(servers, Settings());
            servers.Start(WordApplicationProgId);
            office = scope.StartedOffice();
            QVERIFY(GroupRuns(office));
        }
        QVERIFY(!GroupRuns(office));

        // An office running before: attached to, used and left running.
        const OfficeSettings settings = Settings();
        TempDir ownProfile;
        QProcess own;
        own.setChildProcessModifier([] { ::setpgid(0, 0); });
        own.setStandardOutputFile(QProcess::nullDevice());
        own.setStandardErrorFile(QProcess::nullDevice());
        own.start("soffice",
                  {"-env:UserInstallation=file://" + QString::fromStdString(ownProfile.file("profile")),
                   "--headless", "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                   "--accept=pipe,name=" + settings.PipeName + ";urp;StarOffice.ComponentContext"});
        QVERIFY(own.waitForStarted());
        const auto endOwn = qScopeGuard([&] {
            ::kill(-pid_t(own.processId()), SIGKILL);
            own.waitForFinished();
        });
        {
            ServerRegistry servers;
            WordServerScope scope(servers, settings);
            ObjectRef word;
            QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                         try {
                                             word = servers.Attach(WordApplicationProgId);
                                         } catch (const Error&) {
                                         }
                                         return word != nullptr;
                                     }()),
                                     60000);
            QCOMPARE(scope.StartedOffice(), 0LL);
            const auto before = cups_->Printed().size();
            PrintReport(*word, Template(), Ivanov);
            QVERIFY(cups_->WaitUntilIdle());
            QCOMPARE(cups_->Printed().size(), before + 1);
        }
        QVERIFY(own.state() == QProcess::Running);
        QVERIFY(!own.waitForFinished(200));
        QVERIFY(GroupRuns(own.processId()));
    }

    void missingBookmarkFailsAtItemAfterTheOthers() {
        QFile source(REPORT_TEMPLATE_SOURCE);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray text = source.readAll();
        const QByteArray duration = R"(<text:bookmark text:name="Duration"/>)";
        QVERIFY(text.contains(duration));
        text.replace(duration, "");
        TempDir dir;
        const QString withoutDuration = QString::fromStdString(dir.write("Result.fodt", text.toStdString()));

        const ObjectRef word = SharedWord();
        Call(*ObjectOf(Get(*word, "Documents")), "Add", {withoutDuration});
        const ObjectRef document = ObjectOf(Get(*word, "ActiveDocument"));
        const ObjectRef selection = ObjectOf(Get(*word, "Selection"));
        for (int k = 0; k < 6; ++k) {
            Call(*ObjectOf(Call(*ObjectOf(Get(*document, "Bookmarks")), "Item", {BookmarkNames[k]})),
                 "Select");
            Call(*selection, "InsertBefore", {Ivanov.values[k]});
        }
        const ObjectRef bookmarks = ObjectOf(Get(*document, "Bookmarks"));
        const Failure failure = FailureOf([&] { Call(*bookmarks, "Item", {QStringLiteral("Duration")}); });
        QVERIFY2(failure.Is(CallFailed) && failure.message.contains("Duration"), qPrintable(failure.Text()));
        Call(*document, "Close", {false, Missing(), Missing()});
        VERIFY_FAILS(CallFailed, 20s, Get(*word, "ActiveDocument"));
    }

    void addRefusesWhatIsNotATemplateFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "absent.dot";
        QTest::newRow("directory") << "folder.dot";
        QTest::newRow("FIFO") << "fifo.dot";
    }
    void addRefusesWhatIsNotATemplateFile() {
        QFETCH(QString, name);
        TempDir dir;
        std::filesystem::create_directory(dir.path() / "folder.dot");
        MakeFifo(dir.file("fifo.dot"));
        const ObjectRef word = SharedWord();
        const ObjectRef documents = ObjectOf(Get(*word, "Documents"));
        VERIFY_FAILS(CallFailed, 5s,
                     Call(*documents, "Add", {QString::fromStdString(dir.file(name.toStdString()))}));
        // The office is still there for the next report.
        Call(*documents, "Add", {Template()});
        Call(*ObjectOf(Get(*word, "ActiveDocument")), "Close", {false, Missing(), Missing()});
    }

    void membersAreCheckedByNameKindAndArguments_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantList>("args"); // strings, integers, Booleans; an invalid one is omitted
        QTest::addColumn<int>("code");
        const int method = int(InvokeKind::Method), get = int(InvokeKind::MethodOrPropertyGet),
                  put = int(InvokeKind::PropertyPut);
        const QVariant omitted;
        QTest::newRow("unknown member") << "Application"
                                        << "Quit" << method << QVariantList{} << UnknownName;
        QTest::newRow("read of a put-only value") << "Application"
                                                  << "Visible" << get << QVariantList{} << UnknownName;
        QTest::newRow("put of a read-only value") << "Application"
                                                  << "Documents" << put << QVariantList{true} << UnknownName;
        QTest::newRow("Visible not Boolean") << "Application"
                                             << "Visible" << put << QVariantList{"no"} << TypeMismatch;
        QTest::newRow("WindowState out of range") << "Application"
                                                  << "WindowState" << put << QVariantList{7} << CallFailed;
        QTest::newRow("Add without template") << "Documents"
                                              << "Add" << method << QVariantList{} << BadParamCount;
        QTest::newRow("Add of a number") << "Documents"
                                         << "Add" << method << QVariantList{42} << TypeMismatch;
        QTest::newRow("Item by index") << "Bookmarks"
                                       << "Item" << method << QVariantList{1} << TypeMismatch;
        QTest::newRow("Item of two") << "Bookmarks"
                                     << "Item" << method << QVariantList{"Date", "Time"} << BadParamCount;
        QTest::newRow("Select with an argument") << "Bookmark"
                                                 << "Select" << method << QVariantList{true} << BadParamCount;
        QTest::newRow("InsertBefore of nothing")
            << "Selection"
            << "InsertBefore" << method << QVariantList{} << BadParamCount;
        QTest::newRow("PrintOut with a setting")
            << "Document"
            << "PrintOut" << method << QVariantList{true} << TypeMismatch;
        QTest::newRow("Close with saving")
            << "Document"
            << "Close" << method << QVariantList{true, omitted, omitted} << CallFailed;
        QTest::newRow("Close with a format")
            << "Document"
            << "Close" << method << QVariantList{false, 1, omitted} << TypeMismatch;
        QTest::newRow("Close of four")
            << "Document"
            << "Close" << method << QVariantList{false, omitted, omitted, omitted} << BadParamCount;
    }
    void membersAreCheckedByNameKindAndArguments() {
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(int, kind);
        QFETCH(QVariantList, args);
        QFETCH(int, code);
        const ObjectRef word = SharedWord();
        const ObjectRef documents = ObjectOf(Get(*word, "Documents"));
        const ObjectRef document = ObjectOf(Call(*documents, "Add", {Template()}));
        const auto close = qScopeGuard([&] { Call(*document, "Close", {false, Missing(), Missing()}); });
        const ObjectRef bookmarks = ObjectOf(Get(*document, "Bookmarks"));
        const std::map<QString, ObjectRef> objects = {
            {"Application", word},
            {"Documents", documents},
            {"Document", document},
            {"Bookmarks", bookmarks},
            {"Bookmark", ObjectOf(Call(*bookmarks, "Item", {QStringLiteral("Date")}))},
            {"Selection", ObjectOf(Get(*word, "Selection"))}};
        std::vector<Variant> values;
        for (const QVariant& arg : args) {
            if (!arg.isValid())
                values.push_back(Missing());
            else if (arg.typeId() == QMetaType::Bool)
                values.push_back(arg.toBool());
            else if (arg.typeId() == QMetaType::Int)
                values.push_back(std::int32_t(arg.toInt()));
            else
                values.push_back(arg.toString());
        }
        VERIFY_FAILS(code, 5s, objects.at(object)->Invoke(member, InvokeKind(kind), values));
    }

    void activeDocumentBeforeAnyAddFails() {
        VERIFY_FAILS(CallFailed, 5s, Get(*SharedWord(), "ActiveDocument"));
        VERIFY_FAILS(CallFailed, 5s,
                     Call(*ObjectOf(Get(*SharedWord(), "Selection")), "InsertBefore", {QStringLiteral("x")}));
    }

    void officeKilledDuringPrintFailsTheCallThenANewOneStarts() {
        ServerRegistry servers;
        WordServerScope scope(servers, Settings());
        const ObjectRef word = servers.Start(WordApplicationProgId);
        const long long office = scope.StartedOffice();
        Call(*ObjectOf(Get(*word, "Documents")), "Add", {Template()});
        const ObjectRef document = ObjectOf(Get(*word, "ActiveDocument"));

        // The print is sent to a stopped office, which is killed while the call waits.
        QVERIFY(Signal(office, SIGSTOP));
        std::thread killer([office] {
            std::this_thread::sleep_for(300ms);
            ::kill(-pid_t(office), SIGKILL);
        });
        VERIFY_FAILS(ServerUnavailable, 10s, Call(*document, "PrintOut", {Missing()}));
        killer.join();
        VERIFY_FAILS(ServerUnavailable, 1s, Call(*document, "Close", {false, Missing(), Missing()}));

        VERIFY_FAILS(ServerUnavailable, 20s, servers.Attach(WordApplicationProgId));
        const auto before = cups_->Printed().size();
        PrintReport(*servers.Start(WordApplicationProgId), Template(), Ivanov);
        QVERIFY(scope.StartedOffice() != office);
        QVERIFY(cups_->WaitUntilIdle());
        QCOMPARE(cups_->Printed().size(), before + 1);
    }

    void hungOfficeTimesOutAndIsEnded() {
        ServerRegistry servers;
        OfficeSettings settings = Settings();
        settings.CallWait = 1500ms;
        WordServerScope scope(servers, settings);
        const ObjectRef word = servers.Start(WordApplicationProgId);
        const long long office = scope.StartedOffice();
        const ObjectRef documents = ObjectOf(Get(*word, "Documents"));

        QVERIFY(Signal(office, SIGSTOP));
        VERIFY_FAILS(CallTimedOut, 5s, Call(*documents, "Add", {Template()}));
        // The next report finds the office gone and ends it.
        VERIFY_FAILS(ServerUnavailable, 5s, servers.Attach(WordApplicationProgId));
        QTRY_VERIFY(!GroupRuns(office));
    }

    void notInstalledWhenTheOfficeCannotStart_data() {
        QTest::addColumn<QString>("launcher"); // a shell script's body; empty: no program at all
        QTest::newRow("missing") << QString();
        QTest::newRow("exits at once") << "exit 1";
        QTest::newRow("never listens") << "exec sleep 600";
    }
    void notInstalledWhenTheOfficeCannotStart() {
        QFETCH(QString, launcher);
        TempDir dir;
        OfficeSettings settings = Settings();
        settings.StartWait = 1500ms;
        settings.Program = QString::fromStdString(dir.file("soffice"));
        if (!launcher.isEmpty()) {
            dir.write("soffice", ("#!/bin/sh\n" + launcher + "\n").toStdString());
            QFile::setPermissions(settings.Program, QFile::ReadOwner | QFile::ExeOwner);
        }
        ServerRegistry servers;
        WordServerScope scope(servers, settings);
        VERIFY_FAILS(ClassNotRegistered, 5s, servers.Start(WordApplicationProgId));
        QCOMPARE(scope.StartedOffice(), 0LL);
    }

    void registryOutlivingTheScopeRefuses() {
        ServerRegistry servers;
        { WordServerScope scope(servers, Settings()); }
        VERIFY_FAILS(ServerUnavailable, 1s, servers.Start(WordApplicationProgId));
    }
};

QTEST_GUILESS_MAIN(WordServerTest)
#include "WordServerTest.moc"
