/*
 * Checks the question and error message windows: their size and button places for various texts,
 * and what the blocking AskQuestion and ShowError helpers return and show. Layout tests build a
 * dialog, set its label, show it and compare with width = max(label width + 60, minimum), a fixed
 * laid-out height and button lefts from MessageButtonLeft. Helper tests call WhenModal first,
 * because the call that opens the dialog blocks; the queued action then reads the caption and text
 * and answers the dialog.
 */
#include "forms/Ask.h"
#include "forms/AskDialog.h"
#include "forms/DelError.h"
#include "forms/MessageWindow.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

// Lets std::function values be stored in QTest data columns, which the answer and close rows use.
Q_DECLARE_METATYPE(std::function<void(QDialog&)>)

namespace {

const QString BreakQuestion = QStringLiteral("Вы действительно желаете прервать тестирование?");
const QString LongQuestion = QStringLiteral("Вы действительно желаете прервать тестирование и перейти к "
                                            "результатам, не отвечая на остальные вопросы?");

// Runs `act` on the modal window as soon as it is up.
void WhenModal(std::function<void(QDialog&)> act) {
    // A zero-delay timer fires only when the event loop runs again, which inside the blocking
    // helper is the dialog's own modal loop, so by then the dialog is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}

void Press(QDialog& dialog, Qt::Key key) {
    // Keys go to the focused button when there is one, as a real keyboard would deliver them.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key);
}

void VerifyCentred(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    // One pixel of slack allows for halving odd sizes.
    QVERIFY(std::abs(window.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(std::abs(window.frameGeometry().center().y() - area.center().y()) <= 1);
}

} // namespace

class MessageDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Installed once before any dialog is measured.
    void initTestCase() { InstallFontSubstitutes(); }

    void questionWindowSizing_data() {
        QTest::addColumn<QString>("question");
        QTest::newRow("short") << QStringLiteral("Выйти?");
        QTest::newRow("break question") << BreakQuestion;
        QTest::newRow("long") << LongQuestion;
        // The label is measured over all its lines, so a short first line must not narrow the
        // window below the long question's size.
        QTest::newRow("two lines, the longer decides") << QStringLiteral("Коротко.\n") + LongQuestion;
    }
    void questionWindowSizing() {
        QFETCH(QString, question);
        TAskDialogForm dialog;
        dialog.QuestionLabel->setText(question);
        dialog.show();
        const int labelWidth = dialog.QuestionLabel->width();
        // Flags 0 measure multi-line text with the widest line setting the width.
        QCOMPARE(labelWidth, dialog.QuestionLabel->fontMetrics().size(0, question).width());
        // A label 200 wide gives max(260, 280) = 280; only a label wider than 220 widens the
        // window.
        const int width = std::max(labelWidth + 60, 280);
        QCOMPARE(dialog.width(), width);
        QCOMPARE(dialog.height(), 103);
        QCOMPARE(dialog.YesBtn->x(), MessageButtonLeft(width, -83));
        QCOMPARE(dialog.NoBtn->x(), MessageButtonLeft(width, 8));
        QCOMPARE(dialog.YesBtn->y(), 72);
        QVERIFY(dialog.YesBtn->hasFocus() || dialog.focusWidget() == dialog.YesBtn);
        // The two 75-pixel buttons stand symmetric about half the width.
        const int gap = dialog.NoBtn->x() - (dialog.YesBtn->x() + 75);
        // At 280, No at 148 minus Yes's right edge 57 + 75 = 132 gives 16; at 281 the rounding
        // gives 148 − 133 = 15, and at 283 it gives 150 − 133 = 17.
        QVERIFY2(width % 2 == 0 ? gap == 16 : (gap == 15 || gap == 17), qPrintable(QString::number(gap)));
        VerifyCentred(dialog);
    }

    void shortQuestionKeepsTheMinimumWidth() {
        TAskDialogForm dialog;
        dialog.QuestionLabel->setText(QStringLiteral("Выйти?"));
        dialog.show();
        QVERIFY(dialog.QuestionLabel->width() < 220);
        // 280 / 2 = 140, so Yes is at 140 − 83 = 57 and No at 140 + 8 = 148.
        QCOMPARE(dialog.width(), 280);
        QCOMPARE(dialog.YesBtn->x(), 57);
        QCOMPARE(dialog.NoBtn->x(), 148);
    }

    void longQuestionWidensTheWindow() {
        TAskDialogForm dialog;
        dialog.QuestionLabel->setText(LongQuestion);
        dialog.show();
        QVERIFY(dialog.width() > 280);
        QCOMPARE(dialog.width(), dialog.QuestionLabel->width() + 60);
    }

    void askQuestionAnswers_data() {
        QTest::addColumn<std::function<void(QDialog&)>>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter with the initial focus")
            << std::function([](QDialog& d) { Press(d, Qt::Key_Return); }) << mrYes;
        QTest::newRow("keypad Enter") << std::function([](QDialog& d) { Press(d, Qt::Key_Enter); }) << mrYes;
        QTest::newRow("Escape") << std::function([](QDialog& d) { Press(d, Qt::Key_Escape); }) << mrNo;
        QTest::newRow("close box") << std::function([](QDialog& d) { d.close(); }) << mrNo;
        QTest::newRow("Yes button") << std::function([](QDialog& d) {
            QTest::mouseClick(static_cast<TAskDialogForm&>(d).YesBtn, Qt::LeftButton);
        }) << mrYes;
        QTest::newRow("No button") << std::function([](QDialog& d) {
            QTest::mouseClick(static_cast<TAskDialogForm&>(d).NoBtn, Qt::LeftButton);
        }) << mrNo;
        // With the focus moved to No, Enter presses No, not Yes.
        QTest::newRow("Tab to No, then Enter") << std::function([](QDialog& d) {
            static_cast<TAskDialogForm&>(d).NoBtn->setFocus();
            Press(d, Qt::Key_Return);
        }) << mrNo;
        // A plain accept() from outside does not count as Yes: the result is mrNo.
        QTest::newRow("accepted from outside") << std::function([](QDialog& d) { d.accept(); }) << mrNo;
    }
    void askQuestionAnswers() {
        QFETCH(std::function<void(QDialog&)>, answer);
        QFETCH(int, result);
        QString caption, text;
        WhenModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            text = static_cast<TAskDialogForm&>(dialog).QuestionLabel->text();
            answer(dialog);
        });
        // AskQuestion returns only after the queued action has answered, so caption and text are
        // filled in by the time they are compared.
        QCOMPARE(AskQuestion(QStringLiteral("Уточнение"), BreakQuestion), result);
        QCOMPARE(caption, QStringLiteral("Уточнение"));
        QCOMPARE(text, BreakQuestion);
    }

    void errorWindowSizing_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << QStringLiteral("Ошибка.");
        QTest::newRow("missing bank")
            << QStringLiteral("В текущем каталоге отсутствует файл базы вопросов: Durevozu.rus");
        QTest::newRow("two lines") << QStringLiteral(
            "Принтер не найден.\nУстановите принтер и повторите печать.");
    }
    void errorWindowSizing() {
        QFETCH(QString, message);
        TDeleteErrorForm dialog;
        dialog.MessageLabel->setText(message);
        dialog.show();
        // The same formula as the question window with 343 as the minimum; the laid-out height is
        // 104, one more than the question window's.
        const int width = std::max(dialog.MessageLabel->width() + 60, 343);
        QCOMPARE(dialog.width(), width);
        QCOMPARE(dialog.height(), 104);
        QCOMPARE(dialog.OkBtn->x(), MessageButtonLeft(width, -37.5));
        QCOMPARE(dialog.OkBtn->y(), 72);
        VerifyCentred(dialog);
    }

    void errorWindowNeverNarrowerThan343() {
        TDeleteErrorForm dialog;
        dialog.MessageLabel->setText(QStringLiteral("Ошибка."));
        dialog.show();
        QCOMPARE(dialog.width(), 343);
        // 343 / 2 = 171.5, and 171.5 − 37.5 = 134.
        QCOMPARE(dialog.OkBtn->x(), 134);
    }

    void twoLineMessageStandsOnTwoLines() {
        const QString first = QStringLiteral("Принтер не найден.");
        const QString second = QStringLiteral("Установите принтер и повторите печать, пожалуйста, ещё раз.");
        TDeleteErrorForm dialog;
        dialog.MessageLabel->setText(first + u'\n' + second);
        dialog.show();
        const QFontMetrics metrics = dialog.MessageLabel->fontMetrics();
        const QSize text = metrics.size(0, first + u'\n' + second);
        QCOMPARE(dialog.MessageLabel->size(), text);
        // The label has exactly the measured size of both lines, at least two line heights, and
        // both lines fit above the buttons, so the height stays 104.
        QVERIFY(text.height() >= 2 * metrics.height());
        // As wide as the longer line, not as both lines side by side.
        QVERIFY(std::abs(text.width() - metrics.horizontalAdvance(second)) <= 1);
        QCOMPARE(dialog.height(), 104);
    }

    void manyLinesPushTheButtonDownInsteadOfCoveringText() {
        TDeleteErrorForm dialog;
        dialog.MessageLabel->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
        dialog.show();
        const int textBottom = dialog.MessageLabel->geometry().bottom();
        QVERIFY(dialog.OkBtn->y() > textBottom);
        // At the laid-out button top of 72 this gives 72 + 25 + 7 = 104, the error window's usual
        // height.
        QCOMPARE(dialog.height(), dialog.OkBtn->y() + 25 + 7);
    }

    // Texts that end above the buttons leave the laid-out height alone, even when they end close
    // to them; only a text that would run into the buttons moves them down.
    void textAboveTheButtonsKeepsTheHeight_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("text");
        QTest::newRow("question, three lines") << true << QStringLiteral("Один\nДва\nТри");
        QTest::newRow("error, two lines") << false << QStringLiteral("Один\r\nДва");
        QTest::newRow("error, four lines") << false << QStringLiteral("1\n2\n3\n4");
    }
    void textAboveTheButtonsKeepsTheHeight() {
        QFETCH(bool, question);
        QFETCH(QString, text);
        // The dialog is owned through a QDialog pointer whatever its type; the label and button
        // pointers point into it.
        std::unique_ptr<QDialog> dialog;
        QLabel* label;
        QWidget* button;
        int laidOutHeight;
        if (question) {
            auto* ask = new TAskDialogForm;
            dialog.reset(ask);
            label = ask->QuestionLabel;
            button = ask->YesBtn;
            laidOutHeight = 103;
        } else {
            auto* error = new TDeleteErrorForm;
            dialog.reset(error);
            label = error->MessageLabel;
            button = error->OkBtn;
            laidOutHeight = 104;
        }
        label->setText(text);
        dialog->show();
        QVERIFY(label->height() >= 2 * label->fontMetrics().height());
        // The text must end at or above 72, the top of the button row, for the height to stay as
        // laid out.
        QVERIFY(label->y() + label->height() <= 72);
        QCOMPARE(button->y(), 72);
        QCOMPARE(dialog->height(), laidOutHeight);
    }

    // Half the width plus the offset, an exact half rounded to the even neighbour.
    void buttonLeftRounding_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("left");
        QTest::newRow("Yes at 280") << 280 << -83.0 << 57;
        QTest::newRow("No at 280") << 280 << 8.0 << 148;
        QTest::newRow("Yes at 281: 57.5 up") << 281 << -83.0 << 58;
        QTest::newRow("No at 281: 148.5 down") << 281 << 8.0 << 148;
        QTest::newRow("Yes at 283: 58.5 down") << 283 << -83.0 << 58;
        QTest::newRow("No at 283: 149.5 up") << 283 << 8.0 << 150;
        QTest::newRow("OK at 343") << 343 << -37.5 << 134;
        QTest::newRow("OK at 344: 134.5 down") << 344 << -37.5 << 134;
        QTest::newRow("OK at 346: 135.5 up") << 346 << -37.5 << 136;
    }
    void buttonLeftRounding() {
        QFETCH(int, width);
        QFETCH(double, offset);
        QFETCH(int, left);
        QCOMPARE(MessageButtonLeft(width, offset), left);
    }

    void textIsShownAsPlainText() {
        TDeleteErrorForm dialog;
        dialog.MessageLabel->setText(QStringLiteral("<b>не жирный</b>"));
        dialog.show();
        // Plain text, so the tags are shown as characters and nothing is bold.
        QCOMPARE(dialog.MessageLabel->textFormat(), Qt::PlainText);
    }

    void showErrorReturnsOnceClosed_data() {
        QTest::addColumn<std::function<void(QDialog&)>>("close");
        QTest::newRow("Enter") << std::function([](QDialog& d) { Press(d, Qt::Key_Return); });
        QTest::newRow("OK button") << std::function(
            [](QDialog& d) { QTest::mouseClick(static_cast<TDeleteErrorForm&>(d).OkBtn, Qt::LeftButton); });
        QTest::newRow("close box") << std::function([](QDialog& d) { d.close(); });
    }
    void showErrorReturnsOnceClosed() {
        QFETCH(std::function<void(QDialog&)>, close);
        QString caption, text;
        WhenModal([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            text = static_cast<TDeleteErrorForm&>(dialog).MessageLabel->text();
            close(dialog);
        });
        ShowError(QStringLiteral("Ошибка загрузка базы вопросов."),
                  QStringLiteral("База вопросов отсутствует или повреждена."));
        QCOMPARE(caption, QStringLiteral("Ошибка загрузка базы вопросов."));
        QCOMPARE(text, QStringLiteral("База вопросов отсутствует или повреждена."));
        // Once ShowError returns, no modal window is left open, whichever way it was closed.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(MessageDialogsTest)
#include "MessageDialogsTest.moc"
