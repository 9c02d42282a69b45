#pragma once

#include "platform/Automation.h"

#include <QString>
#include <chrono>
#include <memory>

namespace office {
class OfficeLink;
}

// How the office behind "Word.Application" is reached and run.
struct OfficeSettings {
    // The office's launcher: a path, or a name looked up on PATH.
    QString Program = QStringLiteral("soffice");
    // The pipe the office listens on.
    QString PipeName;
    // The private user profile of an office started here.
    QString ProfileDir;
    // How long a started office may take until it answers, and how long any one call may take.
    std::chrono::milliseconds StartWait{30000};
    std::chrono::milliseconds CallWait{15000};

    // The current user's: a pipe and a profile directory of the program's own.
    static OfficeSettings ForUser();
};

// Serves "Word.Application" with LibreOffice Writer while it lives: registers the server, keeps the office
// it started running between calls, and ends that office when it ends. An office it merely attached to is
// left running.
class WordServerScope {
public:
    explicit WordServerScope(automation::ServerRegistry& registry,
                             const OfficeSettings& settings = OfficeSettings::ForUser());
    ~WordServerScope();
    WordServerScope(const WordServerScope&) = delete;
    WordServerScope& operator=(const WordServerScope&) = delete;

    // The process group of the office this scope started and still runs; 0 when there is none.
    long long StartedOffice() const;

private:
    std::shared_ptr<office::OfficeLink> link_;
};
