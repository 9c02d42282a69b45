#include "Main.h"

#include "Ask.h"
#include "engine/BankLoader.h"
#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "platform/AppDir.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/Identity.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace {
constexpr char BankFileName[] = "Durevozu.rus";
constexpr int SplashMilliseconds = 5000;
} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setupUi(this);
    setFixedSize(792, 479);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 16, true));
    tiMainTimer->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 24, true));
    aHelpSystem.setText(QStringLiteral("Справка"));
    aHelpSystem.setShortcut(Qt::Key_F1);
    addAction(&aHelpSystem);
    connect(&aHelpSystem, &QAction::triggered, this, &TMainForm::btnHelpClick);
    FormCreate();
}

void TMainForm::btnHelpClick() {
    Application().HelpCommand(HELP_FINDER, 0);
}

void TMainForm::FormCreate() {
    ProcessRandom().Randomize();
    Application().Title = TitleText;
    setWindowTitle(TitleText);
    tiMainTimer->setToolTip(QStringLiteral("Длительность тестирования"));
    Common.QuestionIndex = 0;
    Common.AppDir = RunningAppDir().toStdString();
    Application().OnHelp = HelpHook;
    Application().HelpFile = QString::fromStdString(Common.AppDir) + HelpFileName;
    Common.Terminating = false;
    if (!LoadQuestionBank())
        return;
    Common.UserInfo = std::make_unique<TUserInfo>();
    Common.SplashInterval = SplashMilliseconds;
    ReadIdentity(*Common.UserInfo);
    CentreOnScreen(*this);
}

bool TMainForm::LoadQuestionBank() {
    const std::string path = Common.AppDir + BankFileName;
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        Common.Terminating = true;
        ShowError(QStringLiteral("Ошибка запуска программы"),
                  QStringLiteral("В текущем каталоге отсутствует файл базы вопросов: %1").arg(BankFileName));
        return false;
    }
    if (!LoadBank(path, Common.QuestionBank, Common.QuestionCount).ok()) {
        ShowError(QStringLiteral("Ошибка загрузка базы вопросов."),
                  QStringLiteral("База вопросов отсутствует или повреждена."));
        Common.Terminating = true;
        return false;
    }
    return true;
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
    // No pass runs yet, so there is nothing to break off: every close is accepted.
    if (Common.UserInfo)
        WriteIdentity(*Common.UserInfo);
    return true;
}

void TMainForm::FormClose() {
    Common.QuestionBank = TQuestionBank();
    Common.UserInfo.reset();
}
