/*
 * Wraps each step's own work in start and end events, and filters lists down to the steps that may
 * run.
 */
#include "app/bootstrap/BootstrapItemAsync.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void BootstrapItemAsync::Initialize(Log logger) {
    if (std::exchange(_isInitialized, true))
        return _logger.Warning(Name() + ".Initialize() Failed. Cannot call when already initialized.");
    _logger = std::move(logger);
}

Task<> BootstrapItemAsync::Refresh() {
    // An error in the step skips the end event and the log line, so a start may have no matching
    // end.
    OnStartRefresh.Raise(Name());
    co_await RefreshImplementation();
    OnEndRefresh.Raise(Name());
    _logger.Info("Step Refresh - " + Name());
}

BootstrapItems BootstrapItemAsync::EnabledAmong(BootstrapItems items) {
    // The null test must come first, as the second test dereferences the item.
    std::erase_if(items, [](const auto& item) { return !item || !item->IsEnabled(); });
    return items;
}

VORN_REFLECT(BootstrapItemAsync, DataAsset) {
    FIELD(_isEnabled);
}

} // namespace VORN::Tarnox
