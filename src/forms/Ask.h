#pragma once

#include "ModalResult.h"

#include <QString>

// Asks a yes/no question in a modal window; returns mrYes or mrNo.
int AskQuestion(const QString& caption, const QString& question);

// Shows an error in a modal window and returns when it is closed.
void ShowError(const QString& caption, const QString& message);
