#pragma once

#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "engine/TestPass.h"
#include "platform/Automation.h"
#include "ui_Main.h"

#include <QAction>
#include <QWidget>
#include <array>
#include <memory>

class KeyPreview;
class QKeyEvent;
class QLabel;
class TimerStopwatch;

// The program's title: the word "Тест" and the subject in ASCII double quotes.
inline const QString TitleText = QStringLiteral("Тест \"Ravezedi\"");

// The main window and the stage of the test. Creating it runs the start-up step: on a missing or damaged
// bank the error has been shown and common.Terminating is set when the constructor returns; the window must
// then be destroyed unshown. Showing it starts the first pass. Reports are printed through `servers`.
class TMainForm : public QWidget, public Ui::TMainForm {
    Q_OBJECT
public:
    TMainForm(TCommon& common, RandomGenerator& random, const automation::ServerRegistry& servers,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    struct AnswerRow {
        TdxfCheckBox* box;
        QLabel* label;
    };
    // Row k: the check box and the label of answer k.
    std::array<AnswerRow, AnswerCount> AnswerRows{};

    QAction aNext;
    QAction aBreak;
    QAction aHelpSystem;
    QAction aAboutProgram;

    // Whether a question is on screen, waiting for its answer.
    bool Asking() const { return asking_; }

signals:
    // The close was accepted: the identity is written and the shared state released.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    bool LoadQuestionBank();
    void FormShow();
    void StartTest();
    void ShowQuestion(int n);
    void SetRowsVisible(bool visible);
    void EndSequence();

    void aNextExecute();
    void aBreakExecute();
    void aAboutProgramExecute();
    void cbAnswerClick(TdxfCheckBox& sender);
    void SelectRow(int k);
    void MouseMoveColor(int k);
    bool FormKeyDown(QKeyEvent& key);
    bool FormKeyPress(QKeyEvent& key);
    void btnHelpClick();
    void lbWebSiteClick();
    bool FormCloseQuery();
    void FormClose();

    TCommon& common_;
    RandomGenerator& random_;
    const automation::ServerRegistry& servers_;
    std::unique_ptr<TimerStopwatch> stopwatch_;
    std::unique_ptr<TestPass> pass_;
    std::unique_ptr<KeyPreview> keyPreview_;
    bool asking_ = false;
};
