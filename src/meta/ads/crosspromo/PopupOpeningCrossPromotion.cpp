/*
 * Opens an entry of the popup queue by asking the promotions manager for a promotion and passing
 * it to the popup manager. The entry supplies only its placement, so which promotion appears is
 * settled at the moment of opening.
 */
#include "meta/ads/crosspromo/PopupOpeningCrossPromotion.h"

#include <algorithm>

#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "content/network/HttpRequester.h"
#include "core/Type.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/crosspromo/CrossPromoStateInfo.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupOpeningCrossPromotion::Open(const PopupEntry& entry) {
    const Shared<CrossPromotionPopupEntry> promotion =
        AppManagers::CrossPromotions().GetCrossPromotionToShow(entry.Placement);
    // Either test failing means no popup and no error. The manager may have nothing left to show
    // even if an earlier check of the placement passed, and a promotion with an empty `ViewConfig`
    // is skipped.
    if (promotion && !promotion->ViewConfig.empty())
        CrossPromoPopupManager::ShowCrossPromotionEntry(promotion);
}

} // namespace VORN::Tarnox
