/*
 * Names the board of a trial offer for analytics by parsing the main item's id and writing it back
 * as text; the product must have a main item.
 */
#include "meta/economy/TryBoardEvent.h"

#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

std::string TryBoardEvent::GetOfferedItem(const ProductData& product) const {
    return BoardUpgradeIdentifier::FromID(product.GetMainItem()->ID).ToString();
}

} // namespace VORN::Tarnox
