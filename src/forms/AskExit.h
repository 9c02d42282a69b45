#pragma once

#include "ui_AskExit.h"

#include <QDialog>

// The choice after a pass: a new pass or leaving the program. Every showing starts with a new pass chosen.
class TAskExitForm : public QDialog, public Ui::TAskExitForm {
    Q_OBJECT
public:
    explicit TAskExitForm(QWidget* parent = nullptr);

    // 1 when the candidate chose to leave the program with OK, 0 otherwise.
    int ExitChosen = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
};
