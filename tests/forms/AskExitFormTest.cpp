/*
 * Tests TAskExitForm, the choice shown through exec between testing again and leaving the program.
 * It checks the fixed layout and that the two check boxes behave as one group. It also checks that
 * ExitChosen becomes 1 only when the exit box is checked and OK is pressed.
 */
#include "forms/AskExit.h"

#include <QTimer>
#include <QtTest>

// The choice after a pass.
class AskExitFormTest : public QObject {
    Q_OBJECT
private slots:
    void layout() {
        TAskExitForm form;
        QCOMPARE(form.size(), QSize(179, 174));
        QCOMPARE(form.windowTitle(), QStringLiteral("Тест"));
        QCOMPARE(form.gbChoice->title(), QStringLiteral(" Выбор "));
        QCOMPARE(form.cbTestAgain->Caption(), QStringLiteral("Начать тестирование"));
        QCOMPARE(form.cbExit->Caption(), QStringLiteral("Выйти из программы"));
        for (TdxfCheckBox* choice : {form.cbTestAgain, form.cbExit}) {
            // Group index 1 with AllowAllUp off makes the two boxes exclusive, with one always
            // checked, which choice() relies on.
            QCOMPARE(choice->GroupIndex(), 1);
            QVERIFY(!choice->AllowAllUp());
            QCOMPARE(choice->Style(), 8);
            QVERIFY(!choice->AutoSize());
            QCOMPARE(choice->font().pixelSize(), 11);
            QVERIFY(choice->font().bold());
        }
        QCOMPARE(form.cbTestAgain->geometry(), QRect(6, 19, 151, 22));
        QCOMPARE(form.cbExit->geometry(), QRect(6, 48, 152, 23));
        QCOMPARE(form.btnOk->geometry(), QRect(52, 140, 75, 25));
        QVERIFY(form.btnOk->isDefault());
        QCOMPARE(form.imgLogo->pixmap().size(), QSize(143, 34));
        QCOMPARE(form.ExitChosen, 0);
    }

    void choice_data() {
        QTest::addColumn<bool>("chooseExit");
        QTest::addColumn<bool>("pressOk");
        QTest::addColumn<int>("exitChosen");
        QTest::newRow("OK untouched: test again") << false << true << 0;
        QTest::newRow("exit chosen, OK") << true << true << 1;
        QTest::newRow("exit chosen, closed otherwise") << true << false << 0;
    }
    void choice() {
        QFETCH(bool, chooseExit);
        QFETCH(bool, pressOk);
        QFETCH(int, exitChosen);
        TAskExitForm form;
        // Runs once exec has entered its event loop, so the clicks and the key reach a form that
        // is already showing.
        QTimer::singleShot(0, &form, [&] {
            if (chooseExit) {
                form.cbExit->Click();
                QVERIFY(!form.cbTestAgain->Checked());
                // The checked choice stays checked when clicked again.
                form.cbExit->Click();
                QVERIFY(form.cbExit->Checked());
            }
            if (pressOk)
                QTest::keyClick(&form, Qt::Key_Return);
            else
                form.close();
        });
        form.exec();
        // Closing any other way leaves ExitChosen 0, even with exit checked.
        QCOMPARE(form.ExitChosen, exitChosen);
    }

    void everyShowingStartsWithTestAgain() {
        TAskExitForm form;
        form.show();
        form.cbExit->Click();
        form.hide();
        form.show();
        // Each new showing resets the choice to testing again.
        QVERIFY(form.cbTestAgain->Checked());
        QVERIFY(!form.cbExit->Checked());
    }
};

QTEST_MAIN(AskExitFormTest)
#include "AskExitFormTest.moc"
