/*
 * Keeps a list of live scene singletons and answers questions about it by object, by exact type or
 * by identity. Registering and FindLast first drop the entries whose reference has gone null, so a
 * predicate can dereference what it is given. The search runs from the back, so the latest
 * registration wins. Leaving the list and being destroyed are separate steps, and
 * UnregisterAndDestroySingleton does them in that order.
 */
#include "foundation/singletons/SceneSingletonManager.h"

#include "engine/scene/Scene.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN {
namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Singletons;
}
} // namespace

SceneSingletonManager& SceneSingletonManager::Instance() {
    static SceneSingletonManager instance;
    return instance;
}

void SceneSingletonManager::DestroySingleton(SceneSingletonBase& singletonToDestroy) {
    // Marked first, since the object itself lives on until the end of the frame.
    singletonToDestroy.IsDestroyed = true;
    Destroy(&singletonToDestroy.Owner());
}

void SceneSingletonManager::RegisterSingleton(SceneSingletonBase& singleton) {
    RemoveAnyNullOrMissing();
    _singletons.emplace_back(&singleton);
}

void SceneSingletonManager::UnregisterSingleton(const SceneSingletonBase& singleton) {
    // An unlisted singleton is ignored. Only the first match goes, so one that was registered
    // twice stays listed once.
    if (const auto found = std::ranges::find(_singletons, &singleton, &Ref<SceneSingletonBase>::Identity);
        found != _singletons.end()) {
        _singletons.erase(found);
    }
}

void SceneSingletonManager::UnregisterAndDestroySingleton(SceneSingletonBase& singleton) {
    UnregisterSingleton(singleton);
    DestroySingleton(singleton);
    if (FindLast([&](SceneSingletonBase& entry) { return &entry == &singleton; })) {
        Logger().WarningFormat("\tUnregisterAndDestroySingleton() Destroyed, yet now isFound={0}. Why?", true);
    }
}

void SceneSingletonManager::RemoveAnyNullOrMissing() {
    // Runs backwards so that an erase shifts only entries already checked. The index is signed
    // because the loop ends at -1.
    for (auto index = std::ssize(_singletons) - 1; index >= 0; --index) {
        if (!_singletons[index]) {
            Logger().WarningFormat("Singletons.Remove at {0} because its null", index);
            _singletons.erase(_singletons.begin() + index);
        }
    }
}

SceneSingletonBase* SceneSingletonManager::FindLast(FunctionRef<bool(SceneSingletonBase&)> matches) {
    RemoveAnyNullOrMissing();
    const auto found =
        std::find_if(_singletons.rbegin(), _singletons.rend(), [&](const auto& entry) { return matches(*entry); });
    return found != _singletons.rend() ? found->Get() : nullptr;
}

Ref<SceneSingletonBase> SceneSingletonManager::FindSingleton(const SceneObject* go) {
    return FindLast([go](SceneSingletonBase& entry) { return &entry.Owner() == go; });
}

bool SceneSingletonManager::IsSingletonUniqueByType(const SceneSingletonBase& singleton) {
    return !FindLast(
        [&](SceneSingletonBase& entry) { return &entry != &singleton && typeid(entry) == typeid(singleton); });
}

} // namespace VORN
