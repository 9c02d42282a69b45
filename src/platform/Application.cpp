/*
 * Keeps the one living application object reachable through Application() and sends help requests
 * through the OnHelp hook to a viewer made on first use.
 */
#include "Application.h"

#include "Help.h"

#include <cassert>

namespace {
TApplication* current = nullptr;
}

TApplication::TApplication() {
    assert(!current);
    current = this;
}

TApplication::~TApplication() {
    current = nullptr;
}

TApplication& Application() {
    assert(current);
    return *current;
}

bool TApplication::HelpCommand(std::uint16_t command, std::int32_t data) {
    bool callHelp = true;
    // A hook returning false stops the request; one returning true may still stop it by clearing
    // callHelp.
    if (OnHelp && !OnHelp(command, data, callHelp))
        return false;
    if (!callHelp || HelpFile.isEmpty())
        return false;
    if (!helpSystem_)
        helpSystem_ = std::make_unique<THelpViewer>();
    helpSystem_->Show(HelpFile, command, data);
    return true;
}

void TApplication::SetHelpSystem(std::unique_ptr<IHelpSystem> helpSystem) {
    helpSystem_ = std::move(helpSystem);
}
