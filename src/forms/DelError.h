#pragma once

#include "ui_DelError.h"

#include <QDialog>

// The error message window behind ShowError. A line break in the message starts a new line.
class TDeleteErrorForm : public QDialog, public Ui::TDeleteErrorForm {
    Q_OBJECT
public:
    explicit TDeleteErrorForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void OkBtnClick();
};
