/*
 * Shows a reward's icon through a provider that reads the current type each time it is called, so
 * a later refresh can reuse it. `SetReward` binds the provider at runtime; without that, enabling
 * binds it for the authored type. While enabled, the image reloads when its own type's visuals are
 * refreshed.
 */
#include "ui/images/RewardImage.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "ui/images/UIItemVisualsSystem.h"

namespace VORN::Tarnox {

void RewardImage::SetReward(RewardType type) {
    _setAtRuntime = true;
    _rewardType = type;
    InstallProvider();
}

void RewardImage::Cleanup() {
    // The flag stays set, so enabling again does not rebind the emptied image.
    if (_setAtRuntime)
        _rewardType = RewardType::Default;
    SetSprite(nullptr);
}

void RewardImage::OnEnable() {
    DynamicImage::OnEnable();
    if (_itemVisualsSystem)
        _itemVisualsSystem->OnRewardVisualsRefreshed.Add(this, &RewardImage::HandleVisualsRefreshed);
    Refresh();
}

void RewardImage::OnDisable() {
    if (_itemVisualsSystem)
        _itemVisualsSystem->OnRewardVisualsRefreshed.RemoveAll(this);
}

void RewardImage::Refresh() {
    if (!_setAtRuntime)
        InstallProvider();
    else
        UpdateImage();
}

void RewardImage::HandleVisualsRefreshed(RewardType type) {
    if (type == _rewardType)
        Refresh();
}

void RewardImage::InstallProvider() {
    SetSprite([this]() -> Shared<Sprite> {
        return _itemVisualsSystem ? _itemVisualsSystem->GetRewardIcon(_rewardType) : nullptr;
    });
}

VORN_REFLECT(RewardImage, DynamicImage) {
    FIELD(_rewardType);
}

} // namespace VORN::Tarnox
