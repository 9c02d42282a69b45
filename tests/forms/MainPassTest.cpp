/*
 * Drives whole passes of the main window over a three-question bank, which is written beside the
 * executable once for the test case and removed at the end. Each test function gets a fresh
 * environment with a machine file holding three names, a ModalAnswerer holding scripted replies to
 * modal windows, and a main form built on them. StartPass shows the form, confirms the names on
 * the name form and waits until a question is being asked. The tests then press keys and click,
 * and read back the shared TCommon block, the widgets and the order of modal windows the answerer
 * met.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "BankText.h"
#include "ModalAnswerer.h"
#include "StartUpEnvironment.h"
#include "UrlRecorder.h"
#include "controls/ClassicLook.h"
#include "engine/Cp1251.h"
#include "forms/About.h"
#include "forms/AskDialog.h"
#include "forms/AskExit.h"
#include "forms/Main.h"
#include "forms/Result.h"
#include "forms/User.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Three questions; the right answer of each is the one whose text starts with "right".
const char ThreeQuestions[] = "3@Сколько будет 2+2?@#right 4@3@5@22@0@"
                              "Столица Франции?@Лион@#right Париж@Ницца@Марсель@Тулуза@"
                              "<b>Тег</b> & знак?@a@b@#right c@d@@";

// The application directory, where initTestCase writes the bank and cleanupTestCase removes it.
QString BankPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Durevozu.rus");
}

// Drops the fixed TitleText prefix and keeps only the part with the names, such as " - [Иванов]".
QString TitleSuffix(const QString& title) {
    return title.mid(TitleText.size());
}

} // namespace

// The main window driving passes: selection, keys, Next, Break, the close query and the end sequence.
class MainPassTest : public QObject {
    Q_OBJECT
private slots:
    // The classic look is applied before any form exists; the background test expects its grey.
    // The bank text is converted to CP1251 and scrambled before writing, and the write must take
    // every byte.
    void initTestCase() {
        ApplyClassicLook();
        QFile bank(BankPath());
        QVERIFY(bank.open(QIODevice::WriteOnly));
        const std::string bytes = Scrambled(*cp1251::FromUtf8(ThreeQuestions));
        QCOMPARE(bank.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }
    void cleanupTestCase() { QFile::remove(BankPath()); }

    // The machine file is written before the form is built because the constructor reads the
    // names; StartPass then confirms them unchanged.
    void init() {
        environment_ = std::make_unique<StartUpEnvironment>();
        environment_->sandbox.WriteMachineFile(
            "[General]\nFirstName=Иван\nSecondName=Иванов\nPatronymic=Иванович\n");
        answerer_ = std::make_unique<ModalAnswerer>();
        form_ = std::make_unique<TMainForm>(common(), environment_->random, environment_->servers);
    }
    // Torn down in reverse order of creation: the form first, then the answerer, then the
    // environment the form was built from.
    void cleanup() {
        form_.reset();
        answerer_.reset();
        environment_.reset();
    }

    // After StartPass the first question is up with QuestionIndex at 1, so the index counts shown
    // questions from one.
    void aShownQuestionHasNothingSelected() {
        StartPass();
        QCOMPARE(form_->windowTitle(), TitleText + QStringLiteral(" - [Иванов Иван Иванович]"));
        QCOMPARE(form_->gbQuestion->Caption(), QStringLiteral("  Вопрос № 1 "));
        const TStorage& record = common().QuestionBank[0];
        QCOMPARE(form_->lQuestion->text(),
                 QString::fromStdString(cp1251::ToUtf8(record.QuestionText)) + u' ');
        for (int k = 0; k < AnswerCount; ++k) {
            QVERIFY(form_->AnswerRows[k].box->isVisible());
            QVERIFY(!form_->AnswerRows[k].box->Checked());
            QVERIFY(!form_->AnswerRows[k].box->AllowAllUp());
            QCOMPARE(form_->AnswerRows[k].label->text(),
                     QString::fromStdString(cp1251::ToUtf8(record.Answers[k])));
        }
        QVERIFY(!form_->btnNext->Enabled());
        QCOMPARE(form_->btnNext->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!common().SelectedAnswer);
        QVERIFY(form_->tiMainTimer->Running());
        // Enter with no selection keeps the first question up; in the Enter test a selection first
        // moves the index to 2.
        Press(Qt::Key_Return);
        QCOMPARE(common().QuestionIndex, 1);
    }

    void markupInABankTextIsShownAsWritten() {
        StartPass();
        // The markup question may come first, second or third, so up to two questions are answered
        // with row 0, right or wrong, until the label starts with '<'.
        for (int n = 0; n < 2 && !form_->lQuestion->text().startsWith(u'<'); ++n)
            AnswerAndGoOn(0);
        QCOMPARE(form_->lQuestion->text(), QStringLiteral("<b>Тег</b> & знак? "));
        // Plain text, so the tags and the ampersand reach the screen as written instead of being
        // read as markup.
        QCOMPARE(form_->lQuestion->textFormat(), Qt::PlainText);
    }

    void digitKeysSelectARow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row"); // -1: nothing selected
        // '1' to '5' pick rows 0 to 4; '6', '0' and a letter pick nothing.
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("3") << "3" << 2;
        QTest::newRow("5") << "5" << 4;
        QTest::newRow("6") << "6" << -1;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("letter") << "a" << -1;
    }
    void digitKeysSelectARow() {
        QFETCH(QString, text);
        QFETCH(int, row);
        StartPass();
        // Keyboard preview: the window sees the key whatever control has the focus.
        form_->cbAnswer5->setFocus();
        // The key code is Key_unknown and only the text carries the character, so the form has to
        // go by the event's text.
        QTest::sendKeyEvent(QTest::Click, form_->cbAnswer5, Qt::Key_unknown, text, Qt::NoModifier);
        for (int k = 0; k < AnswerCount; ++k)
            QCOMPARE(form_->AnswerRows[k].box->Checked(), k == row);
        QCOMPARE(form_->btnNext->Enabled(), row >= 0);
        QCOMPARE(common().SelectedAnswer, row >= 0 ? std::optional<int>(row) : std::nullopt);
        if (row >= 0)
            QCOMPARE(form_->btnNext->cursor().shape(), Qt::PointingHandCursor);
    }

    void aCheckedBoxClickedAgainStaysChecked() {
        StartPass();
        // (10, 15) lies inside the box; a second click on the checked box must not clear it, since
        // AllowAllUp is off.
        QTest::mouseClick(form_->cbAnswer2, Qt::LeftButton, {}, QPoint(10, 15));
        QVERIFY(form_->cbAnswer2->Checked());
        QTest::mouseClick(form_->cbAnswer2, Qt::LeftButton, {}, QPoint(10, 15));
        QVERIFY(form_->cbAnswer2->Checked());
        QVERIFY(form_->btnNext->Enabled());
        QCOMPARE(common().SelectedAnswer, std::optional<int>(1));
    }

    void aLabelClickSelectsItsRowAndHoverColoursIt() {
        StartPass();
        QTest::mouseClick(form_->lbAnswer4, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(form_->cbAnswer4->Checked());
        QCOMPARE(common().SelectedAnswer, std::optional<int>(3));
        QTest::mouseMove(form_->lbAnswer2, QPoint(30, 20));
        // Hover reaches the label through the event loop, so the colour is polled. Moving to the
        // third label puts the second back to black without bold or underline, while italic stays.
        QTRY_COMPARE(form_->lbAnswer2->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(form_->lbAnswer2->font().bold() && form_->lbAnswer2->font().underline());
        QTest::mouseMove(form_->lbAnswer3, QPoint(30, 20));
        QTRY_COMPARE(form_->lbAnswer3->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(form_->lbAnswer2->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!form_->lbAnswer2->font().bold() && !form_->lbAnswer2->font().underline());
        QVERIFY(form_->lbAnswer2->font().italic());
    }

    void enterMovesOnOnlyWithoutModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // Keypad Enter arrives with KeypadModifier, which must not stop the move; Ctrl, Shift and
        // Alt do.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    }
    void enterMovesOnOnlyWithoutModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, movesOn);
        StartPass();
        // Key_2 selects row 1 so Next is enabled; moving on takes QuestionIndex from 1 to 2,
        // staying leaves it at 1.
        Press(Qt::Key_2);
        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(common().QuestionIndex, movesOn ? 2 : 1);
    }

    void aWholePassThenANewOne() {
        StartPass();
        // The replies are queued before the answers, in the order the windows appear after the
        // third Enter ends the pass: result, exit choice, then the name form of the new pass.
        answerer_->Then<TResultForm>([this](TResultForm& result) {
            QCOMPARE(result.lRight->text(), QStringLiteral("2"));
            QCOMPARE(result.lTotal->text(), QStringLiteral("3"));
            // The end sequence has run before the result shows.
            QVERIFY(!form_->tiMainTimer->Running());
            QVERIFY(!form_->lQuestion->isVisible());
            QVERIFY(!form_->cbAnswer1->isVisible());
            QCOMPARE(form_->gbQuestion->Caption(), QStringLiteral("  Вопрос №  "));
            result.btnOk->Click();
        });
        // OK without ticking cbExit chooses a new pass instead of leaving.
        answerer_->Then<TAskExitForm>([](TAskExitForm& choice) { choice.btnOk->click(); });
        answerer_->Then<TUserForm>([](TUserForm& user) {
            QCOMPARE(user.eSecondName->text(), QStringLiteral("Иванов"));
            // The first name is cleared, so the new title loses it and the patronymic with it.
            user.eFirstName->clear();
            user.btnOk->Click();
        });
        for (int n = 0; n < 3; ++n) {
            // Right for the first two, wrong for the last.
            const int right = common().QuestionBank[std::size_t(n)].RightAnswer;
            // (right + 1) % AnswerCount is always another row, wrapping to row 0 when the last row
            // is right; two of the three answers are therefore right.
            AnswerAndGoOn(n < 2 ? right : (right + 1) % AnswerCount);
        }
        QTRY_COMPARE(answerer_->seen, (QStringList{"TUserForm", "TResultForm", "TAskExitForm", "TUserForm"}));
        QTRY_VERIFY(form_->Asking());
        // 2 right of 3 gives 66.666…, kept as 66.67; RightPercent still holds the finished pass
        // while RightCount and QuestionIndex already belong to the new one.
        QCOMPARE(common().RightPercent, 66.67);
        QCOMPARE(common().RightCount, 0);
        QCOMPARE(common().QuestionIndex, 1);
        QVERIFY(form_->lQuestion->isVisible());
        QVERIFY(form_->tiMainTimer->Running());
        // No first name: no patronymic either.
        QCOMPARE(TitleSuffix(form_->windowTitle()), QStringLiteral(" - [Иванов]"));
        QVERIFY(form_->isVisible());
        // Only an accepted close writes the names.
        QVERIFY(!QSettings(environment_->sandbox.MachineFile(), QSettings::IniFormat)
                     .value("FirstName")
                     .toString()
                     .isEmpty());
    }

    void breakOrCloseAnsweredNoGoesOn_data() {
        QTest::addColumn<bool>("viaClose");
        QTest::newRow("Break") << false;
        QTest::newRow("close") << true;
    }
    void breakOrCloseAnsweredNoGoesOn() {
        QFETCH(bool, viaClose);
        StartPass();
        Press(Qt::Key_3);
        // The caption tells the two routes apart; the question text is the same for both.
        answerer_->Then<TAskDialogForm>([viaClose](TAskDialogForm& ask) {
            QCOMPARE(ask.windowTitle(),
                     viaClose ? QStringLiteral("Выход из программы") : QStringLiteral("Уточнение"));
            QCOMPARE(ask.QuestionLabel->text(),
                     QStringLiteral("Вы действительно желаете прервать тестирование?"));
            ask.NoBtn->click();
        });
        QSignalSpy closed(form_.get(), &TMainForm::Closed);
        // close() is refused and the Break click returns with the pass still running; the Key_3
        // selection and the index are untouched.
        if (viaClose)
            QVERIFY(!form_->close());
        else
            form_->btnBreak->Click();
        QCOMPARE(answerer_->seen, (QStringList{"TUserForm", "TAskDialogForm"}));
        QVERIFY(form_->isVisible());
        QVERIFY(form_->Asking());
        QVERIFY(form_->tiMainTimer->Running());
        QVERIFY(form_->cbAnswer3->Checked());
        QCOMPARE(common().QuestionIndex, 1);
        QCOMPARE(closed.count(), 0);
    }

    void breakOrCloseAnsweredYesEndsThePass_data() {
        QTest::addColumn<bool>("viaClose");
        QTest::addColumn<bool>("chooseExit");
        QTest::newRow("Break, then exit") << false << true;
        QTest::newRow("close, then exit") << true << true;
        QTest::newRow("close, then a new pass") << true << false;
    }
    void breakOrCloseAnsweredYesEndsThePass() {
        QFETCH(bool, viaClose);
        QFETCH(bool, chooseExit);
        StartPass();
        // The right answer of the question on screen counts; the questions never shown count as wrong.
        SelectRow(common().QuestionBank[0].RightAnswer);
        answerer_->Then<TAskDialogForm>([](TAskDialogForm& ask) { ask.YesBtn->click(); });
        answerer_->Then<TResultForm>([](TResultForm& result) {
            QCOMPARE(result.lRight->text(), QStringLiteral("1"));
            result.btnOk->Click();
        });
        answerer_->Then<TAskExitForm>([chooseExit](TAskExitForm& choice) {
            // Ticking cbExit before OK chooses leaving the program; without it OK starts a new
            // pass, which brings the name form up again.
            if (chooseExit)
                choice.cbExit->Click();
            choice.btnOk->click();
        });
        if (!chooseExit)
            answerer_->Then<TUserForm>([](TUserForm& user) { user.btnOk->Click(); });
        QSignalSpy closed(form_.get(), &TMainForm::Closed);
        if (viaClose)
            QVERIFY(!form_->close()); // refused whatever the answer
        else
            form_->btnBreak->Click();
        // After a close followed by a new pass, the new pass has already reset the count to 0; in
        // the other rows it stays 1.
        QCOMPARE(common().RightCount, viaClose && !chooseExit ? 0 : 1);
        if (chooseExit) {
            // The close itself comes later through the event loop, so Closed is polled; on
            // leaving, Terminating is set, UserInfo released and the surname written to the
            // machine file.
            QTRY_COMPARE(closed.count(), 1);
            QVERIFY(!form_->isVisible());
            QVERIFY(common().Terminating);
            QVERIFY(!common().UserInfo);
            const QSettings stored(environment_->sandbox.MachineFile(), QSettings::IniFormat);
            QCOMPARE(stored.value("SecondName").toString(), QStringLiteral("Иванов"));
        } else {
            QTRY_VERIFY(form_->Asking());
            QCOMPARE(closed.count(), 0);
            QVERIFY(form_->isVisible());
            QCOMPARE(common().QuestionIndex, 1);
        }
    }

    // The rows give the title rules: names trimmed and joined by single spaces, the patronymic
    // only after a first name, and empty brackets when all are blank.
    void captionNames_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("patronymic");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("all three") << "Иванов"
                                   << "Иван"
                                   << "Иванович"
                                   << " - [Иванов Иван Иванович]";
        QTest::newRow("no patronymic") << "Иванов"
                                       << "Иван"
                                       << ""
                                       << " - [Иванов Иван]";
        QTest::newRow("no first name hides the patronymic") << "Иванов"
                                                            << ""
                                                            << "Петрович"
                                                            << " - [Иванов]";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << " - []";
        QTest::newRow("blanks trimmed") << "  Иванов "
                                        << " Иван"
                                        << ""
                                        << " - [Иванов Иван]";
    }
    void captionNames() {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, patronymic);
        QFETCH(QString, suffix);
        // StartPass is not used because its reply would confirm the names unchanged; this reply
        // types the row's names first. The lambda captures by reference and runs during the wait
        // below, while the fetched strings are in scope.
        answerer_->Then<TUserForm>([&](TUserForm& user) {
            user.eSecondName->setText(surname);
            user.eFirstName->setText(firstName);
            user.ePatronymic->setText(patronymic);
            user.btnOk->Click();
        });
        form_->show();
        QTRY_VERIFY(form_->Asking());
        QCOMPARE(TitleSuffix(form_->windowTitle()), suffix);
    }

    void siteLabelAndLogoOpenTheMakersAddress() {
        // Created before the clicks; the label and the logo must each add the same address to what
        // it collects.
        UrlRecorder recorder;
        StartPass();
        QCOMPARE(form_->lbWebSite->Caption(), QStringLiteral("www.zadizara.ru"));
        QCOMPARE(form_->lbWebSite->toolTip(), QStringLiteral("Сайт \"Zadizara\""));
        QTest::mouseClick(form_->lbWebSite, Qt::LeftButton, {}, QPoint(50, 10));
        QTest::mouseClick(form_->imgLogo, Qt::LeftButton, {}, QPoint(50, 10));
        const QUrl site(QStringLiteral("http://www.zadizara.ru"));
        QCOMPARE(recorder.opened, (QList<QUrl>{site, site}));
    }

    void ctrlF1ShowsAboutWithTheBankSize() {
        StartPass();
        answerer_->Then<TAboutForm>([](TAboutForm& about) {
            QCOMPARE(about.lQuestions->text(), QStringLiteral("Вопросов в базе: 3"));
            about.btnOk->click();
        });
        // Ctrl+F1 brings up the About window, whose question count is the bank's three.
        Press(Qt::Key_F1, Qt::ControlModifier);
        QTRY_COMPARE(answerer_->seen.last(), QStringLiteral("TAboutForm"));
    }

    void hintsShowOnlyOnTheSiteLabelAndTheClock() {
        // Runs on the constructed form without showing it and checks every child widget, naming
        // any that fails; the buttons' texts appear as status tips instead of tool tips.
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            const bool shows = widget == form_->lbWebSite || widget == form_->tiMainTimer;
            QVERIFY2(widget->toolTip().isEmpty() != shows, qPrintable(widget->objectName()));
        }
        QCOMPARE(form_->btnNext->statusTip(), QStringLiteral("Переход к следующему вопросу"));
        QCOMPARE(form_->btnBreak->statusTip(), QStringLiteral("Прервать тестирование"));
        QCOMPARE(form_->btnHelp->statusTip(), QStringLiteral("Вызов справки"));
    }

    void controlsStandOnTheWindowsOwnBackground() {
        StartPass();
        // The grabbed window should show the 192, 192, 192 grey at points inside controls, so no
        // control paints its own background there.
        const QImage window = form_->grab().toImage();
        const QColor background = form_->palette().color(QPalette::Window);
        QCOMPARE(background, QColor(192, 192, 192));
        // Corners of a check box, the empty right end of an answer label, the inside of a group box.
        const auto inGroup = [this](QWidget* w, QPoint p) { return w->mapTo(form_.get(), p); };
        const QPoint probes[] = {
            inGroup(form_->cbAnswer2, QPoint(0, 0)),
            inGroup(form_->cbAnswer2, QPoint(19, 29)),
            inGroup(form_->lbAnswer1, QPoint(740, 2)),
            inGroup(form_->lbAnswer5, QPoint(740, 38)),
            inGroup(form_->gbAnswer, QPoint(400, 290)),
            inGroup(form_->gbQuestion, QPoint(780, 30)),
            QPoint(600, 20),
        };
        for (const QPoint& p : probes)
            QVERIFY2(window.pixelColor(p) == background,
                     qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }

private:
    TCommon& common() { return environment_->common; }

    // Shows the window and confirms the remembered names.
    void StartPass() {
        // The reply is queued before show() because the name form appears as the window is shown.
        answerer_->Then<TUserForm>([](TUserForm& user) { user.btnOk->Click(); });
        form_->show();
        QTRY_VERIFY(form_->Asking());
        // Shortcuts reach an active window only.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // A key as the keyboard delivers it: to the focused control, or to the window when none has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus widget may belong to another window; then the key goes to the form itself.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == form_.get() ? focused : form_.get(), key, modifiers);
    }

    // Relies on Key_1 to Key_5 being consecutive: row 0 is Key_1, row 4 is Key_5.
    void SelectRow(int row) { Press(Qt::Key(Qt::Key_1 + row)); }

    void AnswerAndGoOn(int row) {
        SelectRow(row);
        Press(Qt::Key_Return);
    }

    std::unique_ptr<StartUpEnvironment> environment_;
    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<TMainForm> form_;
};

QTEST_MAIN(MainPassTest)
#include "MainPassTest.moc"
