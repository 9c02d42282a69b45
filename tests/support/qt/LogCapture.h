#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <mutex>

// Hands every message logged to one category to `record` instead of the output while it lives, from
// whatever thread logs it, one message at a time. Messages of other categories go where they went before.
class LogCapture {
public:
    LogCapture(const char* category, std::function<void(const QString& message)> record)
        : category_(category), record_(std::move(record)) {
        const std::lock_guard lock(Mutex());
        Q_ASSERT(!active_);
        active_ = this;
        previous_ = qInstallMessageHandler(Handle);
    }
    ~LogCapture() {
        const std::lock_guard lock(Mutex());
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const std::lock_guard lock(Mutex());
        if (context.category && active_->category_ == context.category)
            active_->record_(message);
        else
            active_->previous_(type, context, message);
    }

    static inline LogCapture* active_ = nullptr;
    QByteArray category_;
    std::function<void(const QString&)> record_;
    QtMessageHandler previous_ = nullptr;
};
