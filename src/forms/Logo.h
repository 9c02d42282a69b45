#pragma once

#include "ui_Logo.h"

#include <QDialog>
#include <QTimer>

// The splash window: the picture, shown modally until the timer fires (after `interval` ms),
// the picture is clicked or Enter is pressed with any modifiers.
class TLogoForm : public QDialog, public Ui::TLogoForm {
    Q_OBJECT
public:
    explicit TLogoForm(int interval, QWidget* parent = nullptr);

    QTimer tiCloseLogoForm;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int interval_;
    void FormShow();
    void FormClose();
};
