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

TMainForm::TMainForm(TCommon& common, RandomGenerator& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      common_(common), random_(random) {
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
    random_.Randomize();
    Application().Title = TitleText;
    setWindowTitle(TitleText);
    tiMainTimer->setToolTip(QStringLiteral("Длительность тестирования"));
    common_.QuestionIndex = 0;
    common_.AppDir = RunningAppDir().toStdString();
    Application().OnHelp = [this](std::uint16_t command, std::int32_t data, bool& callHelp) {
        return HelpHook(QString::fromStdString(common_.AppDir), command, data, callHelp);
    };
    Application().HelpFile = QString::fromStdString(common_.AppDir) + HelpFileName;
    common_.Terminating = false;
    if (!LoadQuestionBank())
        return;
    common_.UserInfo = std::make_unique<TUserInfo>();
    common_.SplashInterval = SplashMilliseconds;
    ReadIdentity(*common_.UserInfo);
    CentreOnScreen(*this);
}

bool TMainForm::LoadQuestionBank() {
    const std::string path = common_.AppDir + BankFileName;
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
    if (common_.UserInfo)
        WriteIdentity(*common_.UserInfo);
    return true;
}

void TMainForm::FormClose() {
    common_.QuestionBank = TQuestionBank();
    common_.UserInfo.reset();
}
