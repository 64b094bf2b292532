/*
 * Shows a reward by requesting the picture named by its id and writing its revive bonus name;
 * Cleanup releases the picture through the same loader.
 */
#include "meta/store/PowerupRewardContainer.h"

#include "core/Reflect.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void PowerupRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _reward = reward;
    if (_iconLoader)
        _iconLoader->Request(reward.ID);
    // The display mode isn't consulted, so HideName has no effect here.
    SetNameText([reward] { return LocalizationHelper::GetReviveBonusName(reward); });
}

void PowerupRewardContainer::Cleanup() {
    if (_iconLoader)
        _iconLoader->Clean();
}

VORN_REFLECT(PowerupRewardContainer, ModularRewardContainer) {
    FIELD(_iconLoader);
}

} // namespace VORN::Tarnox
