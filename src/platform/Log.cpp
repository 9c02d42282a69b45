/*
 * Defines the printing category with info messages enabled by default.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcPrinting, "duzivir.printing", QtInfoMsg)
