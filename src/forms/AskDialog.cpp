/*
 * The yes/no window. Each button ends the dialog with its own result, done turns any other result
 * into mrNo, and every program-driven show focuses Yes and fits the window to the question.
 */
#include "AskDialog.h"

#include "MessageWindow.h"
#include "ModalResult.h"
#include "platform/Fonts.h"

#include <QShowEvent>

TAskDialogForm::TAskDialogForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setupUi(this);
    setFont(DefaultLayoutFont());
    QuestionLabel->setFont(LayoutFont(QStringLiteral("Times New Roman"), 13));
    // Plain text, so markup in a question is shown as written.
    QuestionLabel->setTextFormat(Qt::PlainText);
    connect(YesBtn, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(NoBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
}

void TAskDialogForm::done(int result) {
    QDialog::done(result == mrYes ? mrYes : mrNo);
}

void TAskDialogForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system. Only shows made by the program redo the
    // layout.
    if (!event->spontaneous())
        FormShow();
}

void TAskDialogForm::FormShow() {
    // With the focus on Yes, Enter answers Yes; Escape rejects, which counts as No.
    YesBtn->setFocus();
    FitMessageWindow(*this, *QuestionLabel, 280, {{YesBtn, -75 - 8}, {NoBtn, 8}});
}
