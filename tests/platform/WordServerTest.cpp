// The "Word.Application" server with the real office and a private print server, served as the program
// serves it, from the office module: result reports printed by the print button's operation and read back
// from the print server, starting and attaching, the office's lifetime, and failures of the template, the
// members, the office and the module.
#include "Fifo.h"
#include "PrintedPass.h"
#include "PrivateCups.h"
#include "ProcessGroup.h"
#include "TempDir.h"
#include "platform/OfficeModule.h"
#include "platform/OfficePlaces.h"

#include <QDir>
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

const QString AppDir = QStringLiteral(DUZIVIR_APP_DIR "/");
const QString Module = AppDir + OfficeModuleFile;
const QString NoWordProcessor =
    QStringLiteral("Ошибка формирования отчета.: На Вашем компьютере не установлен "
                   "LibreOffice Writer.\r\nДля печати отчета необходимо установить "
                   "LibreOffice Writer.");

// The application directory defaults to the program's own; passing another directory makes the
// print operation use that directory's Result.dot.
QStringList Click(const ServerRegistry& servers, const Pass& pass, const QString& appDir = AppDir) {
    return PrintPass(servers, pass, appDir);
}

ObjectRef ObjectOf(const Variant& value) {
    return AsObject(value, QStringLiteral("the value"));
}

// Forwards every call to the server's object and wraps the objects it gives; runs `before` ahead of every
// call of the member named.
class Intercepted : public automation::Object {
public:
    // Copies of `before` are shared by every wrapper made from this one, so the hook fires however
    // deep the object tree the intercepted member is called on.
    Intercepted(ObjectRef inner, QString member, std::function<void()> before)
        : inner_(std::move(inner)), member_(std::move(member)), before_(std::move(before)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const std::vector<Variant>& args) override {
        if (member == member_)
            before_();
        // The hook runs before the forwarded call, so a hook that stops the office makes this very
        // call wait on it.
        Variant result = inner_->Invoke(member, kind, args);
        // Only non-null object results are wrapped. Documents, ActiveDocument and the rest taken
        // through a wrapped application are therefore wrapped too, so a hook on e.g. PrintOut
        // reaches the document's method. All other results come back as they are.
        if (const auto* object = std::get_if<ObjectRef>(&result); object && *object)
            return std::make_shared<Intercepted>(*object, member_, before_);
        return result;
    }

private:
    ObjectRef inner_;
    QString member_;
    std::function<void()> before_;
};

// Serves the other registry's "Word.Application" intercepted.
void RegisterIntercepted(ServerRegistry& registry, const ServerRegistry& real, const QString& member,
                         std::function<void()> before) {
    // Turns a member pointer, Attach or Start of ServerRegistry, into a factory that asks `real`
    // for its object and wraps it. `real` is captured by reference, so it must outlive any use of
    // the registry registered here.
    const auto wrap = [&real, member, before](ObjectRef (ServerRegistry::*obtain)(const QString&) const) {
        return [&real, member, before, obtain] {
            return ObjectRef(
                std::make_shared<Intercepted>((real.*obtain)(WordApplicationProgId), member, before));
        };
    };
    // The pair holds the attach factory first and the start factory second, mirroring the real
    // registry.
    registry.Register(WordApplicationProgId, {wrap(&ServerRegistry::Attach), wrap(&ServerRegistry::Start)});
}

// How a call failed, if it did, and how long it took.
struct Failure {
    bool thrown = false;
    std::int32_t code = 0;
    QString message;
    qint64 ms = 0;

    // True only if the call threw, with exactly the expected code, in less than `within` (20 s by
    // default).
    bool Is(std::int32_t expected, std::chrono::milliseconds within = 20s) const {
        return thrown && code == expected && ms < within.count();
    }
    QString Text() const {
        return thrown
                   ? QStringLiteral("%1 after %2 ms: %3").arg(Describe(ErrorValue{code})).arg(ms).arg(message)
                   : QStringLiteral("no failure after %1 ms").arg(ms);
    }
};

// Only automation Error is caught, so any other exception still ends the test. The elapsed time in
// milliseconds is recorded whether or not the call threw.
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

// One private print server serves the whole run. Each test that checks printing takes the count of
// printed files first and looks only at files printed after it.
class WordServerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrivateCups> cups_;
    // The office most tests share, started by the first that needs it.
    std::unique_ptr<ServerRegistry> sharedServers_;
    // Declared after the registry it serves, so it is destroyed first; cleanupTestCase resets the
    // two in the same order.
    std::unique_ptr<WordServerLoader> sharedScope_;

    // Creates the shared registry and loader on first use. It then attaches to a running office,
    // and starts a new one only when attaching throws, e.g. the first time or after the office has
    // gone.
    ObjectRef SharedWord() {
        if (!sharedScope_) {
            sharedServers_ = std::make_unique<ServerRegistry>();
            sharedScope_ = std::make_unique<WordServerLoader>(*sharedServers_, Module);
        }
        try {
            return sharedServers_->Attach(WordApplicationProgId);
        } catch (const Error&) {
            return sharedServers_->Start(WordApplicationProgId);
        }
    }

    static QString Template() { return AppDir + QStringLiteral("Result.dot"); }

    // The printed files since `before` files, once the queue is empty.
    QStringList PrintedSince(qsizetype before) const {
        // If the queue does not empty, a single message is returned instead of file names, so any
        // size comparison fails and shows why.
        if (!cups_->WaitUntilIdle())
            return {QStringLiteral("the queue did not empty")};
        return cups_->Printed().mid(before);
    }

private slots:
    // When the office or cupsd is missing, the whole case is skipped and cups_ stays null, which
    // is why init checks it.
    void initTestCase() {
        if (!OfficeAndPrintServerInstalled())
            QSKIP("cupsd or soffice is not installed");
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->Running(), qPrintable(cups_->Log()));
    }

    void cleanupTestCase() {
        sharedScope_.reset();
        sharedServers_.reset();
        cups_.reset();
    }

    // Waiting here keeps jobs left over from an earlier test out of this test's counts.
    void init() {
        if (cups_)
            QVERIFY(cups_->WaitUntilIdle());
    }

    void startsColdThenAttachesWarmAndPrintsEachReport() {
        ServerRegistry servers;
        WordServerLoader scope(servers, Module);
        // Nothing is started yet, so Attach fails with ServerUnavailable and StartedOffice reports
        // 0.
        VERIFY_FAILS(ServerUnavailable, 20s, servers.Attach(WordApplicationProgId));
        QCOMPARE(scope.StartedOffice(), 0LL);

        const auto before = cups_->Printed().size();
        // An empty list means the print operation reported nothing; the first click starts the
        // office.
        QCOMPARE(Click(servers, Ivanov), QStringList());
        const long long office = scope.StartedOffice();
        QVERIFY(GroupRuns(office));
        QCOMPARE(Click(servers, Petrova), QStringList());
        // The second report attaches to the same office instead of starting another.
        QCOMPARE(scope.StartedOffice(), office);

        const QStringList printed = PrintedSince(before);
        QCOMPARE(printed.size(), 2);
        const QString first = PrivateCups::Text(printed[0]);
        const QString second = PrivateCups::Text(printed[1]);
        VerifyPrinted(first, Ivanov);
        VerifyPrinted(second, Petrova);
        // Each printed report holds only its own candidate.
        QVERIFY(!first.contains("Петрова"));
        QVERIFY(!second.contains("Иванов"));
    }

    void endsTheOfficeItStartedAndOnlyThat() {
        long long office = 0;
        {
            ServerRegistry servers;
            WordServerLoader scope(servers, Module);
            servers.Start(WordApplicationProgId);
            office = scope.StartedOffice();
            QVERIFY(GroupRuns(office));
        }
        // Ending the loader ends the office group it started.
        QVERIFY(!GroupRuns(office));

        // An office running before, of the same user, listening where the program used to look: neither
        // attached to nor ended; the program starts its own.
        TempDir ownProfile;
        // The office started below is expected to create its --accept pipe socket at this path;
        // waiting for it shows that office is listening.
        const QString oldPlace = QStringLiteral("/tmp/OSL_PIPE_%1_duzivir-office-%1").arg(::getuid());
        const QString profile = QString::fromStdString(ownProfile.file("profile"));
        QProcess own;
        // Its own process group lets kill(-pid) end the office and all its children, and lets
        // GroupRuns check the group.
        own.setChildProcessModifier([] { ::setpgid(0, 0); });
        own.setStandardOutputFile(QProcess::nullDevice());
        own.setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", QString::fromStdString(ownProfile.path().string()));
        own.setProcessEnvironment(environment);
        own.start("soffice",
                  {"-env:UserInstallation=" + office_places::ProfileUrl(profile), "--headless", "--invisible",
                   "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                   QStringLiteral("--accept=pipe,name=duzivir-office-%1;urp;StarOffice.ComponentContext")
                       .arg(::getuid())});
        QVERIFY(own.waitForStarted());
        // The office's single-instance socket is where the program expects it.
        const QString instanceSocket =
            office_places::InstanceSocket(office_places::PipeBase(), office_places::ProfileUrl(profile));
        // Kills the whole group and removes both sockets even when a check fails and returns
        // early.
        const auto endOwn = qScopeGuard([&] {
            ::kill(-pid_t(own.processId()), SIGKILL);
            own.waitForFinished();
            QFile::remove(oldPlace);
            QFile::remove(instanceSocket);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(oldPlace), 60000);
        QVERIFY2(QFileInfo(instanceSocket).exists(), qPrintable(instanceSocket));
        {
            ServerRegistry servers;
            WordServerLoader scope(servers, Module);
            // An office of the same user is listening, yet Attach still fails within 5 s: it is
            // not attached to.
            VERIFY_FAILS(ServerUnavailable, 5s, servers.Attach(WordApplicationProgId));
            const auto before = cups_->Printed().size();
            QCOMPARE(Click(servers, Ivanov), QStringList());
            QVERIFY(scope.StartedOffice() != 0);
            QVERIFY(scope.StartedOffice() != own.processId());
            QCOMPARE(PrintedSince(before).size(), 1);
        }
        // The foreign office survives the end of the loader and its group still runs.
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
        // The Duration bookmark is cut out of the template source, and the result is written under
        // the name Result.dot.
        text.replace(duration, "");
        // The office tells the format from the content, whatever the file's name.
        TempDir appDir;
        const QString withoutDuration =
            QString::fromStdString(appDir.write("Result.dot", text.toStdString()));

        const ObjectRef word = SharedWord();
        Call(*ObjectOf(Get(*word, "Documents")), "Add", {withoutDuration});
        const ObjectRef document = ObjectOf(Get(*word, "ActiveDocument"));
        const ObjectRef selection = ObjectOf(Get(*word, "Selection"));
        const TResultTexts texts = Ivanov.Texts();
        // Every other bookmark is filled first, so the failure that follows belongs to Duration
        // alone.
        for (const char* name :
             {"SecondName", "FirstName", "Patronymic", "QuestionNumber", "Right", "RightPercent"}) {
            Call(*ObjectOf(Call(*ObjectOf(Get(*document, "Bookmarks")), "Item", {QString(name)})), "Select");
            Call(*selection, "InsertBefore", {QString(name)});
        }
        const ObjectRef bookmarks = ObjectOf(Get(*document, "Bookmarks"));
        const Failure failure = FailureOf([&] { Call(*bookmarks, "Item", {QStringLiteral("Duration")}); });
        // The failure message names the missing bookmark.
        QVERIFY2(failure.Is(CallFailed) && failure.message.contains("Duration"), qPrintable(failure.Text()));
        // false means the document is not saved, and the two omitted arguments are left to
        // defaults. Afterwards ActiveDocument fails again, so the shared office has no open
        // document for later tests.
        Call(*document, "Close", {false, Missing(), Missing()});
        VERIFY_FAILS(CallFailed, 20s, Get(*word, "ActiveDocument"));

        // The print button's operation says so, and prints nothing.
        const auto before = cups_->Printed().size();
        // The temporary directory, with a trailing slash, becomes the application directory, so
        // the print operation loads the broken template.
        QCOMPARE(Click(*sharedServers_, Ivanov, QString::fromStdString(appDir.path().string()) + u'/'),
                 QStringList("Ошибка: Невозможно создать отчет в редакторе LibreOffice Writer."));
        QCOMPARE(PrintedSince(before).size(), 0);
    }

    // A name the candidate could not type but might paste: what the document cannot hold is printed visibly
    // instead of the whole name going missing.
    void namesWithCharactersADocumentCannotHold_data() {
        // C0 controls are printed in caret notation (ESC as ^[, TAB as ^I, DEL as ^?); the C1
        // control and the noncharacter become U+FFFD.
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("printed");
        QTest::newRow("escape") << QStringLiteral("Ива\x1bнов") << QStringLiteral("Ива^[нов");
        QTest::newRow("tab") << QStringLiteral("Ива\tнов") << QStringLiteral("Ива^Iнов");
        QTest::newRow("delete") << QStringLiteral("Ива\x7fнов") << QStringLiteral("Ива^?нов");
        QTest::newRow("C1 control") << QStringLiteral("Ива\u0085нов") << QStringLiteral("Ива\uFFFDнов");
        QTest::newRow("noncharacter") << QStringLiteral("Ива\uFFFFнов") << QStringLiteral("Ива\uFFFDнов");
    }
    void namesWithCharactersADocumentCannotHold() {
        QFETCH(QString, surname);
        QFETCH(QString, printed);
        SharedWord();
        Pass pass = Ivanov;
        pass.user.SecondName = surname.toStdString();
        const auto before = cups_->Printed().size();
        QCOMPARE(Click(*sharedServers_, pass), QStringList());
        const QStringList files = PrintedSince(before);
        QCOMPARE(files.size(), 1);
        const QString text = PrivateCups::Text(files[0]);
        // The surname must stand after "Фамилия" and be followed by whitespace, so a cut-off name
        // does not match.
        QVERIFY2(
            text.contains(QRegularExpression("Фамилия\\s+" + QRegularExpression::escape(printed) + "\\s")),
            qPrintable(text));
        // The rest of the pass, here the first name, still prints.
        QVERIFY2(text.contains(QRegularExpression("Имя\\s+Пётр")), qPrintable(text));
    }

    // A missing file, a directory and a FIFO. Opening a FIFO for reading waits for a writer, so
    // the 5 s bound also shows the call does not hang on it.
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
        // An invalid QVariant stands for an omitted argument and becomes Missing().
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
        // Closes the document on every path, so each row leaves the shared office with no open
        // document.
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
        // Bool is checked before Int, and anything else is passed as a string.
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
        // objects.at throws for a name not in the map; the data uses only the six names above.
        VERIFY_FAILS(code, 5s, objects.at(object)->Invoke(member, InvokeKind(kind), values));
    }

    void activeDocumentBeforeAnyAddFails() {
        // With no document open, both ActiveDocument and typing into the selection fail.
        VERIFY_FAILS(CallFailed, 5s, Get(*SharedWord(), "ActiveDocument"));
        VERIFY_FAILS(CallFailed, 5s,
                     Call(*ObjectOf(Get(*SharedWord(), "Selection")), "InsertBefore", {QStringLiteral("x")}));
    }

    void officeKilledDuringPrintIsReportedThenANewOneStarts() {
        ServerRegistry real;
        WordServerLoader scope(real, Module);
        real.Start(WordApplicationProgId);
        const long long office = scope.StartedOffice();

        // The print is sent to a stopped office, which is killed while the call waits.
        std::thread killer;
        ServerRegistry servers;
        RegisterIntercepted(servers, real, "PrintOut", [&] {
            ::kill(-pid_t(office), SIGSTOP);
            killer = std::thread([office] {
                std::this_thread::sleep_for(300ms);
                ::kill(-pid_t(office), SIGKILL);
            });
        });
        QElapsedTimer timer;
        timer.start();
        const auto before = cups_->Printed().size();
        QCOMPARE(Click(servers, Ivanov), QStringList("Ошибка: Невозможно распечатать отчет."));
        // The failure is reported within 10 s. A joinable killer shows the hook did run.
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(killer.joinable());
        killer.join();
        QTRY_VERIFY(!GroupRuns(office));

        // The same registry then starts a new office, and only this second report is printed.
        QCOMPARE(Click(real, Petrova), QStringList());
        QVERIFY(GroupRuns(scope.StartedOffice()));
        QVERIFY(scope.StartedOffice() != office);
        const QStringList printed = PrintedSince(before);
        QCOMPARE(printed.size(), 1);
        VerifyPrinted(PrivateCups::Text(printed[0]), Petrova);
    }

    void hungOfficeTimesOutAndIsEnded() {
        ServerRegistry real;
        OfficeSettings settings;
        // Calls wait at most 1.5 s, so a stopped office makes Add time out well within 5 s.
        settings.CallWait = 1500ms;
        WordServerLoader scope(real, Module, settings);
        real.Start(WordApplicationProgId);
        const long long office = scope.StartedOffice();

        ServerRegistry servers;
        RegisterIntercepted(servers, real, "Add", [office] { ::kill(-pid_t(office), SIGSTOP); });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Click(servers, Ivanov), QStringList("Предупреждение: Ошибка при открытии шаблона."));
        QVERIFY(timer.elapsed() < 5000);
        // The next report finds the office gone and ends it, then starts another.
        VERIFY_FAILS(ServerUnavailable, 5s, real.Attach(WordApplicationProgId));
        // The timed-out office was ended: Attach fails and its group no longer runs.
        QVERIFY(!GroupRuns(office));
    }

    void notInstalledWhenTheOfficeCannotStart_data() {
        QTest::addColumn<QString>("launcher"); // a shell script's body; empty: no program at all
        QTest::addColumn<QString>("module");   // a file name in a fresh directory; empty: the real module
        QTest::newRow("missing") << QString() << QString();
        QTest::newRow("exits at once") << "exit 1" << QString();
        QTest::newRow("never listens") << "exec sleep 600" << QString();
        QTest::newRow("module missing") << "exec soffice \"$@\""
                                        << "absent.so";
    }
    void notInstalledWhenTheOfficeCannotStart() {
        QFETCH(QString, launcher);
        QFETCH(QString, module);
        TempDir dir;
        OfficeSettings settings;
        settings.StartWait = 1500ms;
        settings.Program = QString::fromStdString(dir.file("soffice"));
        if (!launcher.isEmpty()) {
            // The script is made readable and executable by its owner only. With an empty launcher
            // no file is written, so the program is missing.
            dir.write("soffice", ("#!/bin/sh\n" + launcher + "\n").toStdString());
            QFile::setPermissions(settings.Program, QFile::ReadOwner | QFile::ExeOwner);
        }
        ServerRegistry servers;
        WordServerLoader scope(
            servers, module.isEmpty() ? Module : QString::fromStdString(dir.file(module.toStdString())),
            settings);
        // Start gives up within 5 s (StartWait is 1.5 s) with ClassNotRegistered, and no office is
        // recorded.
        VERIFY_FAILS(ClassNotRegistered, 5s, servers.Start(WordApplicationProgId));
        QCOMPARE(scope.StartedOffice(), 0LL);
        QElapsedTimer timer;
        timer.start();
        // The print operation reports the office as not installed, within 5 s.
        QCOMPARE(Click(servers, Ivanov), QStringList(NoWordProcessor));
        QVERIFY(timer.elapsed() < 5000);
    }

    void registryOutlivingTheScopeRefuses() {
        ServerRegistry servers;
        { WordServerLoader scope(servers, Module); }
        // Once the loader has ended, its registry refuses Start with ServerUnavailable within 1 s.
        VERIFY_FAILS(ServerUnavailable, 1s, servers.Start(WordApplicationProgId));
    }
};

QTEST_GUILESS_MAIN(WordServerTest)
#include "WordServerTest.moc"
