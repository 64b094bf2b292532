/*
 * Decides whether the purchase offer for the last tried item may open, whatever the placement. The
 * model keeps the index of that item's popup, and the popup's ID leads to the model's own answer.
 * A negative index ends the test at once.
 */
#include "meta/economy/CustomPopupRequirementBuyTrialItem.h"

#include "meta/economy/RewardedPopupConditionParts.h"

#include <cmath>

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
using namespace RewardedPopupConditionParts;

bool CustomPopupRequirementBuyTrialItem::Validate(PopupPlacement) {
    RewardedPopupModel& model = Model();
    if (model.LastTriedPopupIndex < 0)
        return false;
    const auto popups = Popups();
    // With three popups the valid indices are 0 to 2, so 3 is dropped here, before the unchecked
    // subscript below. Absent popup data drops the index too.
    if (!popups || model.LastTriedPopupIndex >= static_cast<int>(popups->TryItemPopups.size())) {
        model.ResetLastTriedPopupIndex();
        return false;
    }
    return model.HasTriedItemReadyToBuy(popups->TryItemPopups[static_cast<std::size_t>(model.LastTriedPopupIndex)]->ID);
}

} // namespace VORN::Tarnox
