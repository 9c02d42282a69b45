/*
 * The error window. It shows a plain-text message, closes with mrOk from its button, and fits
 * itself to the message on each show the program makes.
 */
#include "DelError.h"

#include "MessageWindow.h"
#include "ModalResult.h"
#include "platform/Fonts.h"

#include <QShowEvent>

TDeleteErrorForm::TDeleteErrorForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setupUi(this);
    setFont(DefaultLayoutFont());
    // Plain text, so markup in the message is shown as written.
    MessageLabel->setTextFormat(Qt::PlainText);
    connect(OkBtn, &QPushButton::clicked, this, &TDeleteErrorForm::OkBtnClick);
}

void TDeleteErrorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TDeleteErrorForm::FormShow() {
    // The width and the button offset are passed to FitMessageWindow every time the program shows
    // the window.
    FitMessageWindow(*this, *MessageLabel, 343, {{OkBtn, -37.5}});
}

void TDeleteErrorForm::OkBtnClick() {
    done(mrOk);
}
