/*
 * Makes a group of items act as one: set-up and refresh go to the enabled children, while a search
 * goes through them all.
 */
#include "app/bootstrap/TarnoxBootstrapItemAsyncComposite.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void TarnoxBootstrapItemAsyncComposite::Initialize(Log logger) {
    BootstrapItemAsync::Initialize(logger);
    for (const auto& item : BootstrapItemAsync::EnabledAmong(_bootstrapItems))
        item->Initialize(logger);
}

BootstrapItemAsync* TarnoxBootstrapItemAsyncComposite::Find(bool (*matches)(BootstrapItemAsync&)) {
    for (const auto& item : _bootstrapItems) {
        // An empty entry counts as no match. Nested groups are searched through their own Find,
        // and the first match in list order wins.
        if (BootstrapItemAsync* found = item ? item->Find(matches) : nullptr)
            return found;
    }
    return nullptr;
}

Task<> TarnoxBootstrapItemAsyncComposite::RefreshImplementation() {
    std::vector<AnyTask> running;
    for (const auto& item : BootstrapItemAsync::EnabledAmong(_bootstrapItems))
        running.push_back(item->Refresh());
    return WhenAll(std::move(running));
}

VORN_REFLECT(TarnoxBootstrapItemAsyncComposite, BootstrapItemAsync) {
    FIELD(_bootstrapItems);
}

} // namespace VORN::Tarnox
