/*
 * Runs the test that the rewarded popups share: the derived class supplies its popup, the ad cap
 * is checked, and the derived class's own test comes last, with a popup that is known to exist.
 */
#include "meta/economy/CustomPopupRequirementRewardedpopup.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/OfflineEarningsRewardedPopupData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/SurpriseGiftRewardedPopupData.h"
#include "records/economy/TimedRichesRewardedPopupData.h"
#include "records/economy/TryItemPopupData.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"

#include <cmath>

namespace VORN::Tarnox {

template <class T>
bool CustomPopupRequirementRewardedpopup<T>::Validate(PopupPlacement) {
    // Fetched once and held for the whole test, because a second call could give another popup:
    // the try-item kind draws at random.
    const Shared<T> popup = GetPopup();
    if (!popup)
        return false;
    if (!popup->AdPlacementID.empty() && Ads::AdManager::Instance().IsRewardedAdCapped(popup->AdPlacementID))
        return false;
    return OnValidate(*popup);
}

// The body of Validate stands in this source file, so a new popup kind needs its own instantiation
// here or its use fails to link.
template class CustomPopupRequirementRewardedpopup<OfflineEarningsRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<TimedRichesRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<SurpriseGiftRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<TryItemPopupData>;

} // namespace VORN::Tarnox
