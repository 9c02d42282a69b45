/*
 * The window after a pass. It has no close button, and OK stores the choice in ExitChosen before
 * closing with mrOk.
 */
#include "AskExit.h"

#include "ModalResult.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QShowEvent>

TAskExitForm::TAskExitForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setupUi(this);
    setFixedSize(179, 174);
    setFont(DefaultLayoutFont());
    gbChoice->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    for (TdxfCheckBox* choice : {cbTestAgain, cbExit})
        choice->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 11, true));
    connect(btnOk, &QPushButton::clicked, this, &TAskExitForm::btnOkClick);
}

void TAskExitForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TAskExitForm::FormShow() {
    CentreOnScreen(*this);
    // Every showing starts again with a new pass chosen.
    cbTestAgain->setChecked(true);
}

void TAskExitForm::btnOkClick() {
    // Any state other than "test again" checked counts as leaving the program.
    ExitChosen = cbTestAgain->Checked() ? 0 : 1;
    done(mrOk);
}
