#pragma once

#include "engine/Common.h"
#include "ui_User.h"

#include <QDialog>
#include <QString>

class InputLimit;
class QLineEdit;

// The identification dialog: surname, first name and patronymic, at most 20 characters typed or
// pasted into each, and one OK button. It validates and stores nothing.
class TUserForm : public QDialog, public Ui::TUserForm {
    Q_OBJECT
public:
    static constexpr int NameLimit = 20;

    explicit TUserForm(QWidget* parent = nullptr);

    // The caller's texts; a longer one is shown whole, and can then be shortened but not lengthened.
    void SetNames(const TUserInfo& user);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    // Enter clicks OK; Up and Down move between the three fields without wrapping.
    void NextRuleKeyDown(QLineEdit& sender, int key);
    void btnOkClick();

    QLineEdit* fields_[3]; // in tab order
    InputLimit* limits_[3];
};

// A name as typed, without the blanks and control characters around it.
QString TrimName(const QString& name);

// Shows the dialog with the names of `user` and stores the trimmed texts back, however it was closed.
void AskUserNames(TUserInfo& user, QWidget* parent = nullptr);
