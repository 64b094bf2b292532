/*
 * Names the reward by a text key from its own settings, not from the reward, once the base has
 * accepted the season data.
 */
#include "meta/store/SeasonHuntTokenMultiplierRewardContainer.h"

#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void SeasonHuntTokenMultiplierRewardContainer::SetData(const RewardItemData& reward) {
    // On failure the label is left as it was.
    if (!SetSeasonData(reward))
        return;
    SetNameText([key = _productName] { return AppManagers::Localization().GetString(key); });
}

VORN_REFLECT(SeasonHuntTokenMultiplierRewardContainer, BaseSeasonHuntTokenRewardContainer) {
    FIELD(_productName);
}

} // namespace VORN::Tarnox
