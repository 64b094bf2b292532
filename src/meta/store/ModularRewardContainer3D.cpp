/*
 * Owns the single model instance that a container may show. Show3DModel replaces it and Cleanup
 * removes it, so at most one is tracked at a time.
 */
#include "meta/store/ModularRewardContainer3D.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

void ModularRewardContainer3D::LogSkipped(std::string_view what, std::string_view id) {
    AppLegacyLoggers::Instance().UI.Error("No " + std::string(what) + " data found for " + std::string(id) +
                                          ". Skipping reward item display.");
}

void ModularRewardContainer3D::Show3DModel(const Ref<SceneObject>& original) {
    if (_rewardInstance)
        Destroy(_rewardInstance.Get());
    // Cleared even when there is no new model, so that a null original just removes the old one
    // and Cleanup won't destroy it a second time.
    _rewardInstance = nullptr;
    if (original)
        _rewardInstance = Instantiate(original.Get(), _3DModelRoot ? _3DModelRoot.Get() : &GetTransform());
}

void ModularRewardContainer3D::Cleanup() {
    if (_rewardInstance)
        Destroy(_rewardInstance.Get());
    _rewardInstance = nullptr;
}

VORN_REFLECT(ModularRewardContainer3D, ModularRewardContainer) {
    FIELDS(_show3DModel, _3DModelRoot);
}

} // namespace VORN::Tarnox
