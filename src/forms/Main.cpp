/*
 * Runs the test window. Construction loads the question bank and the saved identity, and each
 * non-spontaneous show queues a pass. A pass asks the candidate's names, then steps through
 * questions with TestPass until it reports the end or the candidate breaks off. Answers come from
 * the check boxes, clicks on their labels, or the digit keys 1 to 5; Enter advances only while the
 * Next button is enabled, which cbAnswerClick ties to a checked answer. Ending a pass shows the
 * result and then asks whether to exit; a refusal starts a new pass, and common_.Terminating
 * decides whether a close is accepted.
 */
#include "Main.h"

#include "About.h"
#include "Ask.h"
#include "AskExit.h"
#include "MakerSite.h"
#include "ModalResult.h"
#include "Result.h"
#include "TimerStopwatch.h"
#include "User.h"
#include "engine/BankLoader.h"
#include "engine/Cp1251.h"
#include "platform/AppDir.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/Identity.h"
#include "platform/Regional.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <string_view>

namespace {

constexpr char BankFileName[] = "Durevozu.rus";
constexpr int SplashMilliseconds = 5000;

// Bank texts are Windows-1251.
QString FromBank(std::string_view text) {
    return QString::fromStdString(cp1251::ToUtf8(text));
}

// The title with the candidate's names: no patronymic without a first name.
QString PassCaption(const TUserInfo& user) {
    // Example: second name A, no first name and patronymic C give a title ending in - [A]; with
    // first name B it ends in - [A B C].
    QString names = QString::fromStdString(user.SecondName);
    if (!user.FirstName.empty()) {
        names += u' ' + QString::fromStdString(user.FirstName);
        if (!user.Patronymic.empty())
            names += u' ' + QString::fromStdString(user.Patronymic);
    }
    return TitleText + QStringLiteral(" - [") + names + u']';
}

} // namespace

TMainForm::TMainForm(TCommon& common, RandomGenerator& random, const automation::ServerRegistry& servers,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      common_(common), random_(random), servers_(servers) {
    setupUi(this);
    setFixedSize(792, 479);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 16, true));
    tiMainTimer->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 24, true));

    lbWebSite->setFont(LayoutFont(QStringLiteral("Arial"), 19, true));
    lbWebSite->setCaption(MakerAddress());
    Tdxf3DEffect& effect = *lbWebSite->Effect3D();
    effect.setStyle(Tdxf3DEffect::dxfCool);
    effect.setOrientation(Tdxf3DEffect::dxfRightBottom);
    effect.setDepth(1);
    effect.setShadowedColor(clGray);
    connect(lbWebSite, &TdxfLabel::OnClick, this, &TMainForm::lbWebSiteClick);
    imgLogo->installEventFilter(this);

    const QFont frameFont = LayoutFont(QStringLiteral("Arial"), 16, false, true);
    gbQuestion->setFont(frameFont);
    gbAnswer->setFont(frameFont);
    lQuestion->setFont(LayoutFont(QStringLiteral("Arial"), 16, true));
    SetTextColor(*lQuestion, clBlue.ToQColor());

    const std::array<TdxfCheckBox*, AnswerCount> boxes{cbAnswer1, cbAnswer2, cbAnswer3, cbAnswer4, cbAnswer5};
    const std::array<QLabel*, AnswerCount> labels{lbAnswer1, lbAnswer2, lbAnswer3, lbAnswer4, lbAnswer5};
    for (int k = 0; k < AnswerCount; ++k) {
        AnswerRows[k] = {boxes[k], labels[k]};
        SetTextColor(*labels[k], clBlack.ToQColor());
        labels[k]->installEventFilter(this);
        // Each box is captured by value, so the handler receives the clicked box, whose Tag
        // property later selects the answer.
        connect(boxes[k], &TdxfCheckBox::OnClick, this, [this, box = boxes[k]] { cbAnswerClick(*box); });
    }

    btnNext->setGlyph(QImage(QStringLiteral(":/pictures/Next.png")));
    btnBreak->setGlyph(QImage(QStringLiteral(":/pictures/Break.png")));
    btnHelp->setGlyph(QImage(QStringLiteral(":/pictures/Help.png")));
    // Next and Break go through their actions, so the button, the key and the shortcut each share
    // one handler.
    connect(btnNext, &TdxfColorButton::OnClick, &aNext, &QAction::trigger);
    connect(btnBreak, &TdxfColorButton::OnClick, &aBreak, &QAction::trigger);
    connect(btnHelp, &TdxfColorButton::OnClick, this, &TMainForm::btnHelpClick);

    aHelpSystem.setText(QStringLiteral("Справка"));
    aHelpSystem.setShortcut(Qt::Key_F1);
    aAboutProgram.setText(QStringLiteral("О программе..."));
    aAboutProgram.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    for (QAction* action : {&aHelpSystem, &aAboutProgram})
        action->setProperty("Category", QStringLiteral("Помощь"));
    addActions({&aNext, &aBreak, &aHelpSystem, &aAboutProgram});
    connect(&aNext, &QAction::triggered, this, &TMainForm::aNextExecute);
    connect(&aBreak, &QAction::triggered, this, &TMainForm::aBreakExecute);
    connect(&aHelpSystem, &QAction::triggered, this, &TMainForm::btnHelpClick);
    connect(&aAboutProgram, &QAction::triggered, this, &TMainForm::aAboutProgramExecute);

    // Key preview sees keys before the focused child; FormKeyPress runs only when FormKeyDown did
    // not take the key, so Enter and F1 never reach the digit check.
    keyPreview_ = std::make_unique<KeyPreview>(
        *this, [this](QKeyEvent& key) { return FormKeyDown(key) || FormKeyPress(key); });
    // FormCreate runs last because it needs the timer widget from setupUi and the answer rows set
    // up above.
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    random_.Randomize();
    Application().Title = TitleText;
    setWindowTitle(TitleText);
    tiMainTimer->setToolTip(QStringLiteral("Длительность тестирования"));
    common_.QuestionIndex = 0;
    common_.AppDir = RunningAppDir().toStdString();
    stopwatch_ = std::make_unique<TimerStopwatch>(*tiMainTimer);
    // stopwatch_ must exist before pass_, which is given a reference to it.
    pass_ = std::make_unique<TestPass>(common_, *stopwatch_, random_);
    Application().OnHelp = [this](std::uint16_t command, std::int32_t data, bool& callHelp) {
        return HelpHook(QString::fromStdString(common_.AppDir), command, data, callHelp);
    };
    Application().HelpFile = QString::fromStdString(common_.AppDir) + HelpFileName;
    // Reset before the load, which sets it again on any failure; a failure also returns before
    // UserInfo is made, so StartTest later does nothing.
    common_.Terminating = false;
    if (!LoadQuestionBank())
        return;
    common_.UserInfo = std::make_unique<TUserInfo>();
    common_.SplashInterval = SplashMilliseconds;
    // ReadIdentity fills the freshly made UserInfo; FormCloseQuery writes it back on a terminating
    // close.
    ReadIdentity(*common_.UserInfo);
    CentreOnScreen(*this);
}

bool TMainForm::LoadQuestionBank() {
    const std::string path = common_.AppDir + BankFileName;
    // The file check comes first so that a missing bank gets its own message; a present but
    // unreadable one fails in LoadBank instead.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        common_.Terminating = true;
        ShowError(QStringLiteral("Ошибка запуска программы"),
                  QStringLiteral("В текущем каталоге отсутствует файл базы вопросов: %1").arg(BankFileName));
        return false;
    }
    if (!LoadBank(path, common_.QuestionBank, common_.QuestionCount).ok()) {
        ShowError(QStringLiteral("Ошибка загрузка базы вопросов."),
                  QStringLiteral("База вопросов отсутствует или повреждена."));
        common_.Terminating = true;
        return false;
    }
    return true;
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow() {
    // The identification dialog comes up once the window stands on the screen.
    QTimer::singleShot(0, this, &TMainForm::StartTest);
}

void TMainForm::StartTest() {
    // UserInfo is null when the bank failed to load, and no pass starts then.
    if (!common_.UserInfo)
        return;
    AskUserNames(*common_.UserInfo, this);
    setWindowTitle(PassCaption(*common_.UserInfo));
    pass_->Begin();
    SetRowsVisible(true);
    pass_->StartClock();
    // asking_ must be set before aNextExecute, which does nothing while it is false.
    asking_ = true;
    aNextExecute();
}

void TMainForm::SetRowsVisible(bool visible) {
    for (const AnswerRow& row : AnswerRows) {
        row.box->setVisible(visible);
        row.label->setVisible(visible);
    }
    lQuestion->setVisible(visible);
}

void TMainForm::ShowQuestion(int n) {
    // n is zero-based and the caption numbers from one, so n = 0 is captioned as question 1.
    const TStorage& record = common_.QuestionBank[std::size_t(n)];
    gbQuestion->setCaption(QStringLiteral("  Вопрос № %1 ").arg(n + 1));
    lQuestion->setText(FromBank(record.QuestionText) + u' ');
    for (int k = 0; k < AnswerCount; ++k)
        AnswerRows[k].label->setText(FromBank(record.Answers[k]));
    // No box checked: a group that allows all up lets the first box be checked and unchecked again.
    for (const AnswerRow& row : AnswerRows)
        row.box->setAllowAllUp(true);
    cbAnswer1->setChecked(true);
    cbAnswer1->setChecked(false);
    common_.SelectedAnswer.reset();
    // With no box checked, this call disables Next and turns allow-all-up off again; the previous
    // selection was cleared just before.
    cbAnswerClick(*cbAnswer1);
}

void TMainForm::cbAnswerClick(TdxfCheckBox& sender) {
    // From now on a checked box stays checked when clicked again.
    bool anyChecked = false;
    for (const AnswerRow& row : AnswerRows) {
        row.box->setAllowAllUp(false);
        // The loop visits every row, so the lock applies to all boxes even after a checked one is
        // found.
        anyChecked = anyChecked || row.box->Checked();
    }
    btnNext->setEnabledState(anyChecked);
    btnNext->setCursor(anyChecked ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Only a checked answer reaches the pass; the sender's Tag property gives its answer number.
    if (anyChecked)
        pass_->Select(sender.property("Tag").toInt());
}

void TMainForm::SelectRow(int k) {
    // Used for label clicks and digit keys: checks box k, then runs the same handling as a click
    // on it.
    AnswerRows[k].box->setChecked(true);
    cbAnswerClick(*AnswerRows[k].box);
}

// Highlights row k in bold, underlined blue and resets every other row to plain black; a k outside
// the rows resets all of them.
void TMainForm::MouseMoveColor(int k) {
    for (int row = 0; row < AnswerCount; ++row) {
        QLabel& label = *AnswerRows[row].label;
        QFont font = label.font();
        font.setBold(row == k);
        font.setUnderline(row == k);
        label.setFont(font);
        SetTextColor(label, (row == k ? clBlue : clBlack).ToQColor());
    }
}

void TMainForm::aNextExecute() {
    if (!asking_)
        return;
    // The question shown is the one just below common_.QuestionIndex; for example, an index of 1
    // shows record 0.
    if (pass_->Next() == TestPass::Step::ShowQuestion)
        ShowQuestion(common_.QuestionIndex - 1);
    else
        EndSequence();
}

void TMainForm::aBreakExecute() {
    // Outside a pass, Break does nothing; inside one, only Yes ends it.
    if (!asking_)
        return;
    if (AskQuestion(QStringLiteral("Уточнение"),
                    QStringLiteral("Вы действительно желаете прервать тестирование?")) == mrYes) {
        pass_->EndEarly();
        EndSequence();
    }
}

void TMainForm::EndSequence() {
    // The pass has stopped the stopwatch and computed the duration and the percentage.
    asking_ = false;
    SetRowsVisible(false);
    gbQuestion->setCaption(QStringLiteral("  Вопрос №  "));
    {
        TResultForm result(common_, RegionalSettings(), servers_, &QDateTime::currentDateTime, &CountPrinters,
                           this);
        result.exec();
    }
    int exitChosen = 0;
    {
        TAskExitForm choice(this);
        choice.exec();
        exitChosen = choice.ExitChosen;
    }
    if (exitChosen != 0) {
        common_.Terminating = true;
        // Queued: this may run inside a close query, which a nested close would not reach.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    } else {
        // A refusal starts a new pass at once, asking for the names again.
        StartTest();
    }
}

bool TMainForm::FormKeyDown(QKeyEvent& key) {
    // F1 and Ctrl+F1 also as keys: the actions' shortcuts reach only a window the desktop made active.
    if (key.key() == Qt::Key_F1) {
        (key.modifiers() & Qt::ControlModifier ? aAboutProgram : aHelpSystem).trigger();
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // Enter held with Shift, Ctrl or Alt, or pressed while no answer is checked, is not taken
    // here.
    if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) || !btnNext->Enabled())
        return false;
    aNext.trigger();
    return true;
}

bool TMainForm::FormKeyPress(QKeyEvent& key) {
    const QString text = key.text();
    // Only a single character from 1 to 5 selects; key 3 selects row 2, the third answer.
    if (text.size() != 1 || text[0] < u'1' || text[0] > u'5')
        return false;
    SelectRow(text[0].unicode() - u'1');
    return true;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    const auto* mouse =
        event->type() == QEvent::MouseButtonRelease ? static_cast<const QMouseEvent*>(event) : nullptr;
    // A release counts as a click only if it falls inside the watched widget, so dragging off
    // before releasing cancels it.
    const bool leftClick = mouse && mouse->button() == Qt::LeftButton &&
                           static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    if (watched == imgLogo && leftClick)
        lbWebSiteClick();
    for (int k = 0; k < AnswerCount; ++k) {
        if (watched != AnswerRows[k].label)
            continue;
        if (leftClick)
            SelectRow(k);
        else if (event->type() == QEvent::MouseMove)
            MouseMoveColor(k);
    }
    // Events are never consumed here; each one still reaches its label or the logo.
    return QWidget::eventFilter(watched, event);
}

void TMainForm::aAboutProgramExecute() {
    TAboutForm about(common_.QuestionCount, this);
    about.exec();
}

void TMainForm::btnHelpClick() {
    Application().HelpCommand(HELP_FINDER, 0);
}

void TMainForm::lbWebSiteClick() {
    OpenMakerSite();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit Closed();
}

bool TMainForm::FormCloseQuery() {
    // Terminating is set by a start-up failure or an exit choice; only then does the close go
    // through, saving the identity if there is one.
    if (common_.Terminating) {
        if (common_.UserInfo)
            WriteIdentity(*common_.UserInfo);
        return true;
    }
    // During a pass the close itself is always refused: Yes ends the pass, and the choice after its result
    // decides whether the program ends.
    if (AskQuestion(QStringLiteral("Выход из программы"),
                    QStringLiteral("Вы действительно желаете прервать тестирование?")) == mrYes &&
        asking_) {
        pass_->EndEarly();
        EndSequence();
    }
    return false;
}

void TMainForm::FormClose() {
    // Releases the bank and the user record after the close query has written the identity.
    common_.QuestionBank = TQuestionBank();
    common_.UserInfo.reset();
}
