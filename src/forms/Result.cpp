/*
 * Shows a pass's result and prints it as a report on a worker thread. Pressing Print disables the
 * buttons and starts the thread, which runs PrintResultReport. Its error messages travel through
 * the shared ReportChannel to the window's thread, and its end, with any escaped exception, comes
 * back through EndReport, which joins the thread and enables the buttons again. While Printing()
 * holds, done() refuses to close the dialog; the destructor cuts the channel before joining, so a
 * report waiting on a message is released.
 */
#include "Result.h"

#include "Ask.h"
#include "MakerSite.h"
#include "Report.h"
#include "ResultTexts.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QShowEvent>
#include <condition_variable>
#include <exception>
#include <mutex>

// The report's thread shows its messages on the window's thread and waits until each is closed, so that what
// the report does after a message follows it; its end is handed to the window's thread too. Once the window
// goes, nothing more reaches it: a message not shown yet is dropped and a waiting report goes on. What is
// handed over goes through the application object, which outlives the window.
class TResultForm::ReportChannel : public std::enable_shared_from_this<ReportChannel> {
public:
    explicit ReportChannel(TResultForm& window) : window_(&window) {}

    // From the report's thread.
    void Show(const QString& caption, const QString& message) {
        // The lock is held while queuing, so Close cannot slip in between the window check and the
        // wait; the wait releases it while blocked.
        std::unique_lock lock(mutex_);
        if (!window_)
            return;
        messageOpen_ = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [channel = shared_from_this(), caption, message] {
                if (channel->Window())
                    ShowError(caption, message);
                // The flag is cleared even when the message was dropped, so the waiting report
                // always resumes.
                const std::lock_guard lock(channel->mutex_);
                channel->messageOpen_ = false;
                channel->changed_.notify_all();
            },
            Qt::QueuedConnection);
        // Wakes when the message closes or when Close runs; a spurious wake-up just re-checks the
        // condition.
        changed_.wait(lock, [this] { return !messageOpen_ || !window_; });
    }

    // From the report's thread, as the last thing it does.
    void End(std::exception_ptr failure) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [channel = shared_from_this(), failure] {
                // Once the window is gone, the end is dropped; the destructor's join has already
                // waited for the thread.
                if (TResultForm* window = channel->Window())
                    window->EndReport(failure);
            },
            Qt::QueuedConnection);
    }

    // From the window's thread, as the window goes.
    void Close() {
        {
            const std::lock_guard lock(mutex_);
            // Cleared under the lock, so a Show in progress sees either the window or null, never
            // a stale pointer.
            window_ = nullptr;
        }
        changed_.notify_all();
    }

private:
    TResultForm* Window() {
        const std::lock_guard lock(mutex_);
        return window_;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    TResultForm* window_;
    bool messageOpen_ = false;
};

TResultForm::TResultForm(const TCommon& common, const TRegionalSettings& regional,
                         const automation::ServerRegistry& servers, Now now, PrinterCount countPrinters,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), common_(common),
      regional_(regional), servers_(servers), now_(std::move(now)), countPrinters_(std::move(countPrinters)),
      channel_(std::make_shared<ReportChannel>(*this)) {
    setupUi(this);
    setFixedSize(448, 465);
    setFont(DefaultLayoutFont());
    Label9->setFont(LayoutFont(QStringLiteral("Arial"), 21, true));
    SetTextColor(*Label9, Qt::red);
    Label9->adjustSize();
    const QFont captionFont = LayoutFont(QStringLiteral("MS Sans Serif"), 16, false, true);
    const QFont valueFont = LayoutFont(QStringLiteral("MS Sans Serif"), 16, true);
    for (QLabel* caption : {Label1, Label2, Label3, Label6, Label7, Label8, Label12, Label4, Label5}) {
        caption->setFont(captionFont);
        SetTextColor(*caption, Qt::black);
        caption->adjustSize();
    }
    for (QLabel* value :
         {lSecondName, lFirstName, lPatronymic, lTotal, lRight, lPercent, lDuration, lDate, lTime}) {
        value->setFont(valueFont);
        SetTextColor(*value, Qt::black);
    }
    // Set after the loop, which made every value black, so only the percentage is red.
    SetTextColor(*lPercent, Qt::red);
    btnOk->setGlyph(QImage(QStringLiteral(":/pictures/OkGlyph.png")));
    btnPrint->setGlyph(QImage(QStringLiteral(":/pictures/Printer.png")));
    btnSite->setGlyph(QImage(QStringLiteral(":/pictures/Book.png")));
    connect(btnOk, &TdxfColorButton::OnClick, this, &TResultForm::btnOkClick);
    connect(btnPrint, &TdxfColorButton::OnClick, this, &TResultForm::btnPrintClick);
    connect(btnSite, &TdxfColorButton::OnClick, this, &TResultForm::btnSiteClick);
}

TResultForm::~TResultForm() {
    // Close comes before join: a report blocked in Show would otherwise wait for a message that
    // the blocked window thread can never show.
    channel_->Close();
    if (report_.joinable())
        report_.join();
}

void TResultForm::done(int result) {
    // The report's messages and its end come back to this window.
    if (!Printing())
        QDialog::done(result);
}

void TResultForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TResultForm::FormShow() {
    CentreOnScreen(*this);
    // The texts are recomputed at each programmatic show, with now_ giving the date and time
    // displayed.
    const TResultTexts texts = ResultTexts(common_, regional_, now_());
    QLabel* const labels[] = {lSecondName, lFirstName, lPatronymic, lTotal, lRight,
                              lPercent,    lDuration,  lDate,       lTime};
    static_assert(std::size(labels) == std::tuple_size_v<TResultTexts>);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        labels[i]->setText(texts[i]);
        labels[i]->adjustSize();
    }
    btnOk->setFocus(Qt::OtherFocusReason);
}

void TResultForm::btnOkClick() {
    accept();
}

void TResultForm::btnPrintClick() {
    if (Printing())
        return;
    // All three buttons go dark, so Ok cannot end the dialog while the thread runs.
    SetButtonsEnabled(false);
    // The parts copy the clock and the printer counter; messages are routed through the channel
    // rather than shown from the worker.
    TReportParts parts{.AppDir = QString::fromStdString(common_.AppDir),
                       .CountPrinters = countPrinters_,
                       .Servers = &servers_,
                       .Now = now_,
                       .Regional = &regional_,
                       .ShowError = [channel = channel_](const QString& caption, const QString& message) {
                           channel->Show(caption, message);
                       }};
    // common_ is captured by reference; the destructor's join keeps the thread from outliving the
    // window that holds it.
    report_ = std::thread([&common = common_, parts = std::move(parts), channel = channel_] {
        std::exception_ptr failure;
        try {
            PrintResultReport(common, parts);
        } catch (...) {
            // Any exception, not only std::exception, is caught here, so End is always the
            // thread's last act.
            failure = std::current_exception();
        }
        channel->End(failure);
    });
}

void TResultForm::EndReport(std::exception_ptr failure) {
    // The join waits at most for the thread to return from End.
    report_.join();
    SetButtonsEnabled(true);
    // The message below may let the window be destroyed; QPointer tells whether ReportEnded can
    // still be emitted.
    const QPointer<TResultForm> alive(this);
    if (failure) {
        // A failure nobody foresaw is reported once the buttons are back.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            ShowUnexpectedError(error);
        }
    }
    if (alive)
        emit ReportEnded();
}

void TResultForm::SetButtonsEnabled(bool enabled) {
    for (TdxfColorButton* button : {btnOk, btnPrint, btnSite})
        button->setEnabledState(enabled);
}

void TResultForm::btnSiteClick() {
    OpenMakerSite();
}
