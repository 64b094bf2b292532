/*
 * Fills a reward slot with the token of the season hunt running now; of the reward itself only the
 * ID is used, for the log.
 */
#include "meta/store/BaseSeasonHuntTokenRewardContainer.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/season/SeasonHuntTokenLoader.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void BaseSeasonHuntTokenRewardContainer::SetData(const RewardItemData& reward) {
    SetSeasonData(reward);
}

bool BaseSeasonHuntTokenRewardContainer::SetSeasonData(const RewardItemData& reward) {
    _currentSeasonHunt = AppManagers::Season().CurrentSeasonHunt;
    // A hunt without data counts as no hunt: neither loader is asked, and the caller is told by
    // the false.
    if (!_currentSeasonHunt || !_currentSeasonHunt->Data) {
        LogSkipped("season hunt", reward.ID);
        return false;
    }
    // One loader at most is asked. If the one for this mode is unset, nothing loads, yet the
    // result is still true.
    if (!_show3DModel) {
        if (_tokenImageLoader)
            _tokenImageLoader->LoadToken();
    } else if (_tokenModelLoader) {
        _tokenModelLoader->LoadToken();
    }
    return true;
}

VORN_REFLECT(BaseSeasonHuntTokenRewardContainer, ModularRewardContainer3D) {
    FIELDS(_tokenModelLoader, _tokenImageLoader);
}

} // namespace VORN::Tarnox
