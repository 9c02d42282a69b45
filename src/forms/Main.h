#pragma once

#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "ui_Main.h"

#include <QAction>
#include <QWidget>

// The program's title: the word "Тест" and the subject in ASCII double quotes.
inline const QString TitleText = QStringLiteral("Тест \"Ravezedi\"");

// The main window. Creating it runs the start-up step: on a missing or damaged bank the error has
// been shown and common.Terminating is set when the constructor returns; the window must then be
// destroyed unshown.
class TMainForm : public QWidget, public Ui::TMainForm {
    Q_OBJECT
public:
    TMainForm(TCommon& common, RandomGenerator& random, QWidget* parent = nullptr);

    QAction aHelpSystem;

signals:
    // The close was accepted: the identity is written and the shared state released.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void btnHelpClick();
    bool LoadQuestionBank();
    bool FormCloseQuery();
    void FormClose();

    TCommon& common_;
    RandomGenerator& random_;
};
