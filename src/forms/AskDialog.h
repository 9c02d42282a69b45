#pragma once

#include "ui_AskDialog.h"

#include <QDialog>

// The yes/no question window behind AskQuestion. Its result is only ever mrYes or mrNo.
class TAskDialogForm : public QDialog, public Ui::TAskDialogForm {
    Q_OBJECT
public:
    explicit TAskDialogForm(QWidget* parent = nullptr);

    // Every way of closing other than Yes counts as No.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};
