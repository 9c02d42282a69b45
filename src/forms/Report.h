#pragma once

#include "engine/Common.h"
#include "platform/Automation.h"
#include "platform/Regional.h"

#include <QDateTime>
#include <QString>
#include <functional>

// The word processor the "Word.Application" server drives on this platform, as messages name it.
inline const QString WordProcessorName = QStringLiteral("LibreOffice Writer");

// What printing the result report reaches outside the program; tests hand in their own.
struct TReportParts {
    // Where Result.dot is looked up (the program's directory, ending in a separator).
    QString AppDir;
    std::function<int()> CountPrinters;
    const automation::ServerRegistry* Servers = nullptr;
    std::function<QDateTime()> Now;
    const TRegionalSettings* Regional = nullptr;
    std::function<void(const QString& caption, const QString& message)> ShowError;
};

// Fills the template's bookmarks with the pass's result through the "Word.Application" server and prints
// it. Ends silently after showing at most one error message; the word processor is shown again in every
// case. A failure to hide the word processor propagates as an unexpected error.
void PrintResultReport(const TCommon& common, const TReportParts& parts);
