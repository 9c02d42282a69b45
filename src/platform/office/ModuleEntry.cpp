// The office module's entry point, the one symbol it exports.
#include "WordServer.h"

#include <exception>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) OfficeService*
duzivir_office_serve(automation::ServerRegistry& registry, const OfficeSettings& settings) noexcept {
    try {
        return new WordServerScope(registry, settings);
    } catch (const std::exception&) {
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&duzivir_office_serve), OfficeModuleEntryFunction>);
