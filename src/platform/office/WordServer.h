#pragma once

#include "platform/OfficeModule.h"

#include <memory>

namespace office {
class OfficeLink;
}

// Serves "Word.Application" with LibreOffice Writer while it lives: registers the server, keeps the office
// it started running between calls, and ends that office when it ends. An office it merely attached to is
// left running.
class WordServerScope final : public OfficeService {
public:
    WordServerScope(automation::ServerRegistry& registry, const OfficeSettings& settings);
    ~WordServerScope() override;
    WordServerScope(const WordServerScope&) = delete;
    WordServerScope& operator=(const WordServerScope&) = delete;

    long long StartedOffice() const override;

private:
    std::shared_ptr<office::OfficeLink> link_;
};
