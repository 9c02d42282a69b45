#pragma once

#include "platform/OfficeModule.h"

#include <memory>

namespace office {
class OfficeLink;
}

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
