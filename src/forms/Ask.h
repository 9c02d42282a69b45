#pragma once

#include "ModalResult.h"

#include <QString>
#include <exception>

// Asks a yes/no question in a modal window; returns mrYes or mrNo.
int AskQuestion(const QString& caption, const QString& question);

// Shows an error in a modal window and returns when it is closed.
void ShowError(const QString& caption, const QString& message);

// Reports a failure no operation foresaw: the error window with the application's title as caption and the
// failure's own text.
void ShowUnexpectedError(const std::exception& error);
