/*
 * Lets a promotion entry of the popup queue count by asking the promotions manager about its
 * placement on each call; no answer is kept here, so two calls may differ.
 */
#include "meta/ads/crosspromo/CustomPopupRequirementCrossPromotion.h"

#include <algorithm>

#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {

bool CustomPopupRequirementCrossPromotion::Validate(PopupPlacement popupPlacement) {
    return AppManagers::CrossPromotions().HasCrossPromotion(popupPlacement);
}

} // namespace VORN::Tarnox
