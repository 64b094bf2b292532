/*
 * Finds the scene's runner by way of the system provider and its RunnerLocator. A missing
 * provider, locator or runner gives null, so callers must check the result.
 */
#include "runner/world/Runner.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"

namespace VORN::Tarnox {

Ref<RunnerBody> FindRunnerBody() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const Ref<RunnerLocator> locator = provider ? provider->GetSystemOf<RunnerLocator>() : nullptr;
    return locator ? locator->Runner() : nullptr;
}

VORN_REFLECT(RunnerBody, Component) {}
VORN_REFLECT(RunnerLocator, AssetSystem) {}

} // namespace VORN::Tarnox
