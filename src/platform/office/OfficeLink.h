#pragma once

#include "OfficeSession.h"
#include "WordServer.h"

#include <QProcess>
#include <memory>

namespace office {

// The program's way to the office: the local runtime, the session with the office in use, and the office
// process when it was started here.
class OfficeLink {
public:
    explicit OfficeLink(OfficeSettings settings);
    ~OfficeLink(); // ends the office started here
    OfficeLink(const OfficeLink&) = delete;
    OfficeLink& operator=(const OfficeLink&) = delete;

    // The session with the office already running on the pipe; throws Error(ServerUnavailable) when
    // there is none.
    std::shared_ptr<OfficeSession> Attach();
    // Starts an office when none runs on the pipe; throws Error(ClassNotRegistered) when it cannot be
    // started or does not answer in time.
    std::shared_ptr<OfficeSession> Start();
    long long StartedOffice() const;

private:
    const Ref<uno::XComponentContext>& Local();
    std::shared_ptr<OfficeSession> LiveSession();
    // Forgets the session and ends the office started here: asked to end first when `politely`, killed
    // when it does not.
    void Drop(bool politely);
    [[noreturn]] void FailStart(const QString& reason);

    OfficeSettings settings_;
    Ref<uno::XComponentContext> local_;
    std::shared_ptr<OfficeSession> session_;
    std::unique_ptr<QProcess> process_;
};

} // namespace office
