#pragma once

#include "engine/Common.h"
#include "platform/Automation.h"
#include "platform/Printers.h"
#include "platform/Regional.h"
#include "ui_Result.h"

#include <QDateTime>
#include <QDialog>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

// The outcome of a finished pass: the names, the counts, the percentage, the time spent, and the date and
// time the window was opened; from it the result is printed or the maker's training page opened. The report
// is printed on a thread of its own, so the window keeps painting while the word processor is waited for.
class TResultForm : public QDialog, public Ui::TResultForm {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;
    using PrinterCount = std::function<int()>;

    // The report is printed through the "Word.Application" server of `servers`.
    TResultForm(const TCommon& common, const TRegionalSettings& regional,
                const automation::ServerRegistry& servers, Now now = &QDateTime::currentDateTime,
                PrinterCount countPrinters = &CountPrinters, QWidget* parent = nullptr);
    // Waits for a report still being printed; its messages not shown yet are dropped.
    ~TResultForm() override;

    // Whether the report is being printed: meanwhile the buttons are disabled and the window stays open.
    bool Printing() const { return report_.joinable(); }

public slots:
    // Closes the window, unless the report is being printed.
    void done(int result) override;

signals:
    // The report has ended: its messages were shown, the buttons are enabled again, and a failure nobody
    // foresaw was reported.
    void ReportEnded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
    void btnPrintClick();
    void btnSiteClick();
    void SetButtonsEnabled(bool enabled);
    void EndReport(std::exception_ptr failure);

    // How the report's thread reaches the window.
    class ReportChannel;

    const TCommon& common_;
    const TRegionalSettings& regional_;
    const automation::ServerRegistry& servers_;
    Now now_;
    PrinterCount countPrinters_;
    std::shared_ptr<ReportChannel> channel_;
    std::thread report_;
};
