#pragma once

#include "engine/Common.h"
#include "platform/Automation.h"
#include "platform/Printers.h"
#include "platform/Regional.h"
#include "ui_Result.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

// The outcome of a finished pass: the names, the counts, the percentage, the time spent, and the date and
// time the window was opened; from it the result is printed or the maker's training page opened.
class TResultForm : public QDialog, public Ui::TResultForm {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;
    using PrinterCount = std::function<int()>;

    // The report is printed through the "Word.Application" server of `servers`.
    TResultForm(const TCommon& common, const TRegionalSettings& regional,
                const automation::ServerRegistry& servers, Now now = &QDateTime::currentDateTime,
                PrinterCount countPrinters = &CountPrinters, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
    void btnPrintClick();
    void btnSiteClick();

    const TCommon& common_;
    const TRegionalSettings& regional_;
    const automation::ServerRegistry& servers_;
    Now now_;
    PrinterCount countPrinters_;
};
