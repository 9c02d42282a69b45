#pragma once

#include <QLoggingCategory>

// Why printing the report failed, for the administrator: the candidate sees only the step's message.
// Enable with QT_LOGGING_RULES="duzivir.printing.debug=true" for the steps that went through as well.
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
