// The office module's entry point, the one symbol it exports.
#include "WordServer.h"

#include <exception>
#include <type_traits>

namespace {

class ScopeService final : public OfficeService {
public:
    ScopeService(automation::ServerRegistry& registry, const OfficeSettings& settings)
        : scope_(registry, settings) {}
    long long StartedOffice() const override { return scope_.StartedOffice(); }

private:
    WordServerScope scope_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) OfficeService*
duzivir_office_serve(automation::ServerRegistry& registry, const OfficeSettings& settings) noexcept {
    try {
        return new ScopeService(registry, settings);
    } catch (const std::exception&) {
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&duzivir_office_serve), OfficeModuleEntryFunction>);
