#include "app/bootstrap/BootstrapItemAsync.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {
namespace {

BootstrapItems EnabledAmong(BootstrapItems items) {
    std::erase_if(items, [](const auto& item) { return !item || !item->IsEnabled(); });
    return items;
}

} // namespace

void BootstrapItemAsync::Initialize(Log logger) {
    if (std::exchange(_isInitialized, true))
        return _logger.Warning(Name() + ".Initialize() Failed. Cannot call when already initialized.");
    _logger = std::move(logger);
}

Task<> BootstrapItemAsync::Refresh() {
    OnStartRefresh.Raise(Name());
    co_await RefreshImplementation();
    OnEndRefresh.Raise(Name());
    _logger.Info("Step Refresh - " + Name());
}

void TarnoxBootstrapItemAsyncComposite::Initialize(Log logger) {
    BootstrapItemAsync::Initialize(logger);
    for (const auto& item : EnabledAmong(_bootstrapItems))
        item->Initialize(logger);
}

BootstrapItemAsync* TarnoxBootstrapItemAsyncComposite::Find(bool (*matches)(BootstrapItemAsync&)) {
    for (const auto& item : _bootstrapItems) {
        if (BootstrapItemAsync* found = item ? item->Find(matches) : nullptr)
            return found;
    }
    return nullptr;
}

Task<> TarnoxBootstrapItemAsyncComposite::RefreshImplementation() {
    std::vector<AnyTask> running;
    for (const auto& item : EnabledAmong(_bootstrapItems))
        running.push_back(item->Refresh());
    return WhenAll(std::move(running));
}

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
    const BootstrapItems items = EnabledAmong(_bootstrapItems);
    float total = 0, done = 0;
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

VORN_REFLECT(BootstrapItemAsync, DataAsset) {
    FIELD(_isEnabled);
}
VORN_REFLECT(TarnoxBootstrapItemAsyncComposite, BootstrapItemAsync) {
    FIELD(_bootstrapItems);
}
VORN_REFLECT(BootstrapItemList) {
    FIELD(_bootstrapItems);
}

} // namespace VORN::Tarnox
