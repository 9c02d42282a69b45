// Loading the office module when "Word.Application" is first asked for: what is not a loadable module, or
// one whose office libraries are missing, makes Attach and Start fail as a missing office does.
#include "platform/OfficeModule.h"

#include "Fifo.h"
#include "TempDir.h"

#include <QFile>
#include <QtTest>
#include <filesystem>

using namespace automation;

namespace {

const QString Module = QStringLiteral(DUZIVIR_APP_DIR "/") + OfficeModuleFile;

// Run under tests/support/without-office.sh, the office's program directory is empty.
bool OfficeHidden() {
    return !QFile::exists(QStringLiteral(LIBREOFFICE_PROGRAM_DIR "/libuno_sal.so.3"));
}

OfficeSettings Settings(const TempDir& dir) {
    OfficeSettings settings;
    // No office can be started.
    settings.Program = QString::fromStdString(dir.file("no-soffice"));
    return settings;
}

// The code of the call's Error, or 0 when it did not throw one.
template <typename Call>
std::int32_t CodeOf(Call call, QString* message = nullptr) {
    try {
        call();
    } catch (const Error& error) {
        if (message)
            *message = error.message();
        return error.code();
    }
    return 0;
}

enum class Kind { Missing, Directory, Fifo, Text, NoEntryPoint, OfficeHidden };

} // namespace

Q_DECLARE_METATYPE(Kind)

class OfficeModuleTest : public QObject {
    Q_OBJECT
private slots:
    void unusableModuleIsNotInstalled_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("missing") << Kind::Missing;
        QTest::newRow("directory") << Kind::Directory;
        QTest::newRow("FIFO") << Kind::Fifo;
        QTest::newRow("text") << Kind::Text;
        QTest::newRow("library without the entry point") << Kind::NoEntryPoint;
        QTest::newRow("office's libraries hidden") << Kind::OfficeHidden;
    }
    void unusableModuleIsNotInstalled() {
        QFETCH(Kind, kind);
        TempDir dir;
        const std::string file = dir.file("duzivir-office.so");
        QString path = QString::fromStdString(file);
        switch (kind) {
        case Kind::Missing:
            break;
        case Kind::Directory:
            std::filesystem::create_directory(file);
            break;
        case Kind::Fifo:
            MakeFifo(file);
            break;
        case Kind::Text:
            dir.write("duzivir-office.so", "not a library\n");
            break;
        case Kind::NoEntryPoint:
            path = QStringLiteral(QT_CORE_LIBRARY);
            break;
        case Kind::OfficeHidden:
            if (!OfficeHidden())
                QSKIP("the office is installed; run through without-office.sh");
            path = Module;
            break;
        }

        ServerRegistry servers;
        const WordServerLoader loader(servers, path, Settings(dir));
        std::int32_t attached = 0, started = 0;
        QString message;
        QVERIFY(ReturnsInTime(file, [&] {
            attached = CodeOf([&] { servers.Attach(WordApplicationProgId); }, &message);
            started = CodeOf([&] { servers.Start(WordApplicationProgId); });
        }));
        QCOMPARE(attached, ClassNotRegistered);
        QCOMPARE(started, ClassNotRegistered);
        QVERIFY2(message.contains(path), qPrintable(message));
        QCOMPARE(loader.StartedOffice(), 0LL);
    }

    // A failed load is tried again; the module works from wherever it is put.
    void moduleCopiedInLaterIsLoaded() {
        if (OfficeHidden())
            QSKIP("the office's libraries are hidden");
        TempDir dir;
        const std::string file = dir.file("duzivir-office.so");
        ServerRegistry servers;
        const WordServerLoader loader(servers, QString::fromStdString(file), Settings(dir));
        QCOMPARE(CodeOf([&] { servers.Attach(WordApplicationProgId); }), ClassNotRegistered);

        std::filesystem::copy_file(Module.toStdString(), file);
        // Loaded now: no office of the program's runs, and none can be started.
        QCOMPARE(CodeOf([&] { servers.Attach(WordApplicationProgId); }), ServerUnavailable);
        QString message;
        QCOMPARE(CodeOf([&] { servers.Start(WordApplicationProgId); }, &message), ClassNotRegistered);
        // The office's failure now, not the module's.
        QVERIFY2(!message.contains(QString::fromStdString(file)), qPrintable(message));
        QCOMPARE(loader.StartedOffice(), 0LL);
    }
};

QTEST_GUILESS_MAIN(OfficeModuleTest)
#include "OfficeModuleTest.moc"
