/*
 * Initialises the items of a pipeline and runs them in list order, giving each a span of the
 * loading bar by its weight.
 */
#include "app/bootstrap/BootstrapItemList.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

void BootstrapItemList::InitializeItems(const Log& logger) {
    for (const auto& item : _bootstrapItems) {
        if (item)
            item->Initialize(logger);
    }
}

Task<> BootstrapItemList::RunItems(std::string name, float startProgress) {
    if (std::exchange(_isRefreshing, true)) {
        EngineLog::Warning(name + ".Refresh() Failed. Cannot call when already refreshing.");
        co_return;
    }
    // A filtered copy, so items enabled or disabled during the run do not change it.
    const BootstrapItems items = BootstrapItemAsync::EnabledAmong(_bootstrapItems);
    float total = 0, done = 0;
    // Doubling the weights limits the run to half of the bar. From 0, weights 1, 1 and 2 total 8,
    // and the items end at 0.125, 0.25 and 0.5.
    for (const auto& item : items)
        total += 2 * item->ProgressWeight();

    for (const auto& item : items) {
        const float from = startProgress + done / total;
        done += item->ProgressWeight();
        const float to = startProgress + done / total;
        try {
            ItemStartRefresh.Raise(item, from, to);
            co_await item->Refresh();
            ItemComplete.Raise(item, to);
        } catch (...) {
            OnItemFailed(*item, std::current_exception());
            throw;
        }
    }
    BootstrapComplete.Raise();
    _isRefreshing = false;
}

VORN_REFLECT(BootstrapItemList) {
    FIELD(_bootstrapItems);
}

} // namespace VORN::Tarnox
