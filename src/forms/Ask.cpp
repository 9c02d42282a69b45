/*
 * Modal helpers that build a fresh dialog on each call, run it, and then let it go.
 */
#include "Ask.h"

#include "AskDialog.h"
#include "DelError.h"
#include "platform/Application.h"

int AskQuestion(const QString& caption, const QString& question) {
    TAskDialogForm dialog;
    dialog.setWindowTitle(caption);
    dialog.QuestionLabel->setText(question);
    return dialog.exec();
}

void ShowError(const QString& caption, const QString& message) {
    TDeleteErrorForm dialog;
    dialog.setWindowTitle(caption);
    dialog.MessageLabel->setText(message);
    dialog.exec();
}

void ShowUnexpectedError(const std::exception& error) {
    // The exception text is taken as UTF-8.
    ShowError(Application().Title, QString::fromUtf8(error.what()));
}
