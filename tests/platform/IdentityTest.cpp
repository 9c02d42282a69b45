/*
 * Tests ReadIdentity and WriteIdentity, which store a TUserInfo's surname, first name and
 * patronymic. Each test builds a SettingsSandbox that supplies a machine settings file and a user
 * settings file and can make either unreadable or unwritable. ReadBack fills every field with
 * "stale" before reading, so a field the read leaves untouched shows up as a mismatch. The cases
 * cover a missing store, partial values, Cyrillic text kept as INI keys in the machine file, empty
 * names overwriting, fallback to the user file and no writable store at all.
 */
#include "platform/Identity.h"

#include "SettingsSandbox.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

TUserInfo Names(const char* surname, const char* first, const char* patronymic) {
    TUserInfo user;
    user.SecondName = surname;
    user.FirstName = first;
    user.Patronymic = patronymic;
    return user;
}

// Names are compared as QString so failures print readable text. A failing QCOMPARE returns only
// from this helper, but the test is still marked failed.
void CompareNames(const TUserInfo& actual, const TUserInfo& expected) {
    QCOMPARE(QString::fromStdString(actual.SecondName), QString::fromStdString(expected.SecondName));
    QCOMPARE(QString::fromStdString(actual.FirstName), QString::fromStdString(expected.FirstName));
    QCOMPARE(QString::fromStdString(actual.Patronymic), QString::fromStdString(expected.Patronymic));
}

TUserInfo ReadBack() {
    TUserInfo user = Names("stale", "stale", "stale");
    ReadIdentity(user);
    return user;
}

} // namespace

class IdentityTest : public QObject {
    Q_OBJECT
private slots:
    // Reading alone must not create the machine file.
    void missingStoreReadsEmptyNames() {
        SettingsSandbox sandbox;
        CompareNames(ReadBack(), Names("", "", ""));
        QVERIFY(!QFile::exists(sandbox.MachineFile()));
    }

    // Only SecondName is present; the other two must come back empty, not "stale".
    void missingValuesReadEmpty() {
        SettingsSandbox sandbox;
        sandbox.WriteMachineFile("[General]\nSecondName=Smith\n");
        CompareNames(ReadBack(), Names("Smith", "", ""));
    }

    // The write goes to the machine file only. Reading it with QSettings in INI format shows the
    // three keys hold the Cyrillic text, including Ё and the hyphen.
    void cyrillicNamesRoundTripThroughTheMachineStore() {
        SettingsSandbox sandbox;
        const TUserInfo written = Names("Иванов", "Иван", "Ёжиков-Щукин");
        WriteIdentity(written);
        QVERIFY(QFile::exists(sandbox.MachineFile()));
        QVERIFY(!QFile::exists(sandbox.UserFile()));
        CompareNames(ReadBack(), written);

        const QSettings stored(sandbox.MachineFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("SecondName").toString(), QStringLiteral("Иванов"));
        QCOMPARE(stored.value("FirstName").toString(), QStringLiteral("Иван"));
        QCOMPARE(stored.value("Patronymic").toString(), QStringLiteral("Ёжиков-Щукин"));
    }

    // A write of empty names replaces the stored ones rather than being skipped.
    void emptyNamesOverwriteRememberedOnes() {
        SettingsSandbox sandbox;
        WriteIdentity(Names("Петров", "Пётр", "Петрович"));
        WriteIdentity(Names("", "", ""));
        CompareNames(ReadBack(), Names("", "", ""));
    }

    // Row false makes the machine store unreadable; row true makes it unwritable.
    void lockedMachineStoreFallsBackOnTheUserStore_data() {
        QTest::addColumn<bool>("directoryBlocked");
        QTest::newRow("unreadable: a directory where the file belongs") << false;
        QTest::newRow("unwritable: a file where the directory belongs") << true;
    }
    void lockedMachineStoreFallsBackOnTheUserStore() {
        QFETCH(bool, directoryBlocked);
        SettingsSandbox sandbox;
        if (directoryBlocked)
            sandbox.MakeMachineUnwritable();
        else
            sandbox.MakeMachineUnreadable();
        // Before any write the read is empty; the write must then land in the user file and read
        // back from there.
        CompareNames(ReadBack(), Names("", "", ""));
        const TUserInfo written = Names("Кузнецова", "Анна", "Сергеевна");
        WriteIdentity(written);
        QVERIFY(QFile::exists(sandbox.UserFile()));
        CompareNames(ReadBack(), written);
    }

    // With neither store writable, the write leaves nothing to read, so every field reads empty.
    void noWritableStoreWritesNothingAndReadsEmpty() {
        SettingsSandbox sandbox;
        sandbox.MakeMachineUnwritable();
        sandbox.MakeUserUnwritable();
        WriteIdentity(Names("Иванов", "Иван", "Иванович"));
        CompareNames(ReadBack(), Names("", "", ""));
    }
};

QTEST_MAIN(IdentityTest)
#include "IdentityTest.moc"
