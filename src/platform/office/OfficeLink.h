#pragma once

#include "OfficeSession.h"
#include "WordServer.h"
#include "platform/GuardedProcess.h"

#include <QDeadlineTimer>
#include <memory>
#include <mutex>

namespace office {

// The program's way to the office: the local runtime, and the office this program started with the session
// in use. Only an office started here is ever used: it listens in a directory of this user's alone, and is
// talked to only once the listener has proven to be its process.
class OfficeLink {
public:
    explicit OfficeLink(OfficeSettings settings);
    ~OfficeLink(); // ends the office started here
    OfficeLink(const OfficeLink&) = delete;
    OfficeLink& operator=(const OfficeLink&) = delete;

    // The session with the office this program started, while it answers; throws Error(ServerUnavailable)
    // when there is none.
    std::shared_ptr<OfficeSession> Attach();
    // Starts an office when none of this program's runs; throws Error(ClassNotRegistered) when it cannot be
    // started or does not answer in time.
    std::shared_ptr<OfficeSession> Start();
    long long StartedOffice() const;

private:
    const Ref<uno::XComponentContext>& Local();
    std::shared_ptr<OfficeSession> LiveSession();
    // Runs the office as planned and waits until it answers, at most until the deadline.
    std::shared_ptr<OfficeSession> Await(const Ref<uno::XComponentContext>& local,
                                         const GuardedProcess::Plan& plan, const QDeadlineTimer& deadline);
    // Forgets the session and ends the office with its directory: asked to end first when `politely`, killed
    // at once otherwise.
    void Drop(bool politely = false);
    [[noreturn]] void FailStart(const QString& reason);

    const OfficeSettings settings_;
    mutable std::mutex mutex_; // one caller at a time: the report's thread, or the program's at its end
    Ref<uno::XComponentContext> local_;
    std::shared_ptr<OfficeSession> session_;
    std::unique_ptr<GuardedProcess> process_;
};

} // namespace office
