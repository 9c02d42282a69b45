/*
 * Checks the user identification dialog: its fixed geometry, captions and tooltips, focus order,
 * arrow and Enter handling, and the twenty-character input limit for typing and pasting. It also
 * checks how AskUserNames copies the trimmed fields back into a user record. Tests going through
 * AskUserNames give a ModalAnswerer a callback that acts on the dialog while it is modal. They
 * then check the record after the call returns.
 */
#include "ModalAnswerer.h"
#include "Typing.h"
#include "forms/User.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

// The identification dialog: fields, keys, the input limit, and the caller's trimming.
class UserFormTest : public QObject {
    Q_OBJECT
private slots:
    void layout() {
        TUserForm form;
        // Sizes and positions are compared to the pixel, so any change to the form's layout must
        // update these numbers.
        QCOMPARE(form.size(), QSize(201, 120));
        QCOMPARE(form.windowTitle(), QStringLiteral("Пользователь"));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(form.eSecondName->geometry(), QRect(59, 5, 140, 21));
        QCOMPARE(form.eFirstName->geometry(), QRect(59, 27, 140, 21));
        QCOMPARE(form.ePatronymic->geometry(), QRect(59, 49, 140, 21));
        QCOMPARE(form.btnOk->geometry(), QRect(78, 74, 45, 45));
        QCOMPARE(form.btnOk->Color(), clWhite);
        QCOMPARE(form.btnOk->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!form.btnOk->Glyph().isNull());
        QCOMPARE(form.eSecondName->toolTip(), QStringLiteral("Фамилия пользователя программы"));
        QCOMPARE(form.eFirstName->toolTip(), QStringLiteral("Имя пользователя программы"));
        QCOMPARE(form.ePatronymic->toolTip(), QStringLiteral("Отчество пользователя программы"));
        QVERIFY(form.btnOk->toolTip().isEmpty());
        QCOMPARE(form.eSecondName->nextInFocusChain(), form.eFirstName);
        QCOMPARE(form.eFirstName->nextInFocusChain(), form.ePatronymic);
        // Captions are never cut by the substitute font.
        for (QLabel* caption : {form.Label2, form.Label3, form.Label4})
            QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->text()));
    }

    void opensWithTheNamesAndTheCaretInTheSurname() {
        // TUserInfo is filled as first name, surname, patronymic, as the field checks below
        // confirm.
        TUserInfo user{"Иван", "Иванов", "Иванович"};
        TUserForm form;
        form.SetNames(user);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The caret starts in the surname field, though the surname is the second value in the
        // record.
        QCOMPARE(QApplication::focusWidget(), form.eSecondName);
        QCOMPARE(form.eSecondName->text(), QStringLiteral("Иванов"));
        QCOMPARE(form.eFirstName->text(), QStringLiteral("Иван"));
        QCOMPARE(form.ePatronymic->text(), QStringLiteral("Иванович"));
    }

    void arrowsMoveBetweenTheFieldsWithoutWrapping_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down from surname") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Down from first name") << 1 << int(Qt::Key_Down) << 2;
        // Down at the last field and Up at the first leave focus where it is, so focus neither
        // wraps nor leaves the three fields.
        QTest::newRow("Down from patronymic stays") << 2 << int(Qt::Key_Down) << 2;
        QTest::newRow("Up from patronymic") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("Up from first name") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("Up from surname stays") << 0 << int(Qt::Key_Up) << 0;
    }
    void arrowsMoveBetweenTheFieldsWithoutWrapping() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        TUserForm form;
        const QLineEdit* fields[] = {form.eSecondName, form.eFirstName, form.ePatronymic};
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The array holds const pointers so it can be compared with focusWidget; the cast is
        // needed only to call setFocus.
        const_cast<QLineEdit*>(fields[from])->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), fields[to]);
    }

    void enterInAnyFieldActsAsOk_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("surname") << 0 << int(Qt::NoModifier);
        QTest::newRow("first name") << 1 << int(Qt::NoModifier);
        QTest::newRow("patronymic") << 2 << int(Qt::NoModifier);
        // The rule does not look at modifiers.
        QTest::newRow("Shift+Enter") << 1 << int(Qt::ShiftModifier);
    }
    void enterInAnyFieldActsAsOk() {
        QFETCH(int, field);
        QFETCH(int, modifiers);
        // Only the surname is preset, and the first name is typed into the middle field whichever
        // field has focus. Each row therefore checks that Enter in any field keeps what was typed.
        TUserInfo user{"", "Петров", ""};
        ModalAnswerer answerer;
        answerer.Then<TUserForm>([&](TUserForm& form) {
            QLineEdit* fields[] = {form.eSecondName, form.eFirstName, form.ePatronymic};
            fields[field]->setFocus();
            TypeText(fields[1], QStringLiteral("Пётр"));
            QTest::keyClick(fields[field], Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
            // Queued: the dialog is still up until the posted click arrives.
            QVERIFY(form.isVisible());
        });
        AskUserNames(user);
        // Exactly one TUserForm was answered: Enter closed the dialog and no other window came up.
        QCOMPARE(answerer.seen, QStringList{"TUserForm"});
        QCOMPARE(user.SecondName, std::string("Петров"));
        QCOMPARE(user.FirstName, std::string("Пётр"));
    }

    void otherKeysAreLeftToTheField() {
        TUserForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TypeText(form.eSecondName, QStringLiteral("Ив"));
        // Left moves the caret from after the second letter to between the two, so the typed
        // letter lands in the middle and the dialog stays open.
        QTest::keyClick(form.eSecondName, Qt::Key_Left);
        TypeText(form.eSecondName, QStringLiteral("x"));
        QCOMPARE(form.eSecondName->text(), QStringLiteral("Иxв"));
        QVERIFY(form.isVisible());
    }

    void typingStopsAtTwentyCharacters() {
        TUserForm form;
        form.show();
        // Nineteen letters plus two more: the twentieth is accepted and the twenty-first is
        // dropped at the limit.
        TypeText(form.eFirstName, QString(19, u'я'));
        TypeText(form.eFirstName, QStringLiteral("юэ"));
        QCOMPARE(form.eFirstName->text(), QString(19, u'я') + u'ю');
    }

    void pastingIsCutToTheLimit() {
        TUserForm form;
        form.show();
        // A paste at position 5 of 15 characters has room for 5 of the 10 clipboard characters: 5
        // + 5 + 10 makes 20, and the caret ends after the inserted part at 10. A second paste into
        // the full field changes nothing.
        form.eSecondName->setText(QStringLiteral("abcdefghijklmno")); // 15
        form.eSecondName->setCursorPosition(5);
        QApplication::clipboard()->setText(QStringLiteral("1234567890"));
        form.eSecondName->paste();
        QCOMPARE(form.eSecondName->text(), QStringLiteral("abcde12345fghijklmno"));
        QCOMPARE(form.eSecondName->cursorPosition(), 10);
        form.eSecondName->paste();
        QCOMPARE(form.eSecondName->text(), QStringLiteral("abcde12345fghijklmno"));
    }

    void aLongerRememberedNameIsShownWholeAndCanOnlyShrink() {
        // Twenty-five characters, five over the limit. Set through SetNames, the text is shown
        // whole and typing at its end adds nothing. After two backspaces leave 23, one more
        // character is still refused, because 23 is over 20.
        const QString remembered(25, u'ж');
        TUserForm form;
        form.SetNames({"", remembered.toStdString(), ""});
        form.show();
        QCOMPARE(form.eSecondName->text(), remembered);
        form.eSecondName->end(false);
        TypeText(form.eSecondName, QStringLiteral("ы"));
        QCOMPARE(form.eSecondName->text(), remembered);
        QTest::keyClick(form.eSecondName, Qt::Key_Backspace);
        QTest::keyClick(form.eSecondName, Qt::Key_Backspace);
        QCOMPARE(form.eSecondName->text().size(), 23);
        TypeText(form.eSecondName, QStringLiteral("ы"));
        QCOMPARE(form.eSecondName->text().size(), 23);
    }

    void trimName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blanks around") << QStringLiteral("  Иванов  ") << QStringLiteral("Иванов");
        // Tab, the control characters and the newline are trimmed from both ends like blanks.
        QTest::newRow("tabs and control characters")
            << QStringLiteral("\t\x01Иван\x1f\n") << QStringLiteral("Иван");
        QTest::newRow("inner blank kept") << QStringLiteral(" Анна Мария ") << QStringLiteral("Анна Мария");
        // Blanks trimmed down to nothing give the same result as empty input.
        QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void trimName() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TrimName(typed), stored);
    }

    void theCallerTakesTheFieldsHoweverClosedAndTrimsThem() {
        TUserInfo user{"Иван", "Иванов", "Иванович"};
        ModalAnswerer answerer;
        answerer.Then<TUserForm>([](TUserForm& form) {
            form.eFirstName->clear();
            form.ePatronymic->clear();
            form.eSecondName->setText(QStringLiteral("  Сидоров "));
            // The dialog is closed with close instead of OK, yet the caller still takes the
            // fields. It trims the surname's blanks and stores the cleared fields as empty
            // strings.
            form.close();
        });
        AskUserNames(user);
        QCOMPARE(user.SecondName, std::string("Сидоров"));
        QCOMPARE(user.FirstName, std::string());
        QCOMPARE(user.Patronymic, std::string());
    }
};

QTEST_MAIN(UserFormTest)
#include "UserFormTest.moc"
