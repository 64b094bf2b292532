/*
 * Passes loading and cleanup on to whatever set VisualSet() returns, so a derived class changes
 * what is loaded by overriding that one method.
 */
#include "ui/images/AddressableRewardVisuals.h"

#include "core/Reflect.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void AddressableRewardVisuals::PreloadAssets(Delegate<Tarnox::RewardType> onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    const Shared<AddressableItemVisualSet> set = VisualSet();
    // Without a set the callback is stored but not called, so a caller must not wait for it.
    if (!set)
        return;
    set->ReloadAssets({this, [this](bool success) {
                           if (success && _onAssetsRefreshedCallback)
                               _onAssetsRefreshedCallback(RewardType);
                       }});
}

void AddressableRewardVisuals::CleanupAssets() {
    if (const Shared<AddressableItemVisualSet> set = VisualSet())
        set->CleanupAssets();
}

VORN_REFLECT(AddressableRewardVisuals, DataAsset) {
    FIELDS(RewardType, _visualSet);
}

} // namespace VORN::Tarnox
