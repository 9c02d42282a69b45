#pragma once

#include <QLoggingCategory>

// Why printing the report failed, for the administrator: the candidate sees only the step's message.
// Informational lines (an office started) are on too; QT_LOGGING_RULES="duzivir.printing.info=false" ends them.
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
