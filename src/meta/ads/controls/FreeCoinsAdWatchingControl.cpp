#include "meta/ads/controls/FreeCoinsAdWatchingControl.h"

#include "core/Reflect.h"
#include "meta/ads/AdPlacementsManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void FreeCoinsAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // What is paid is what was offered: a placement that rolls its reward would roll again if asked anew.
    if (Reward)
        AdPlacementsManager::AddRewardFromAd(Reward);
    RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}

VORN_REFLECT(FreeCoinsAdWatchingControl, RewardedAdWatchingControl) {}

} // namespace VORN::Tarnox
