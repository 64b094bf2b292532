/*
 * Names the character outfit of a trial offer for analytics by parsing the main item's id and
 * writing it back as text; the product must have a main item.
 */
#include "meta/economy/TryCharacterEvent.h"

#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

std::string TryCharacterEvent::GetOfferedItem(const ProductData& product) const {
    return CharacterOutfitIdentifier::FromID(product.GetMainItem()->ID).ToString();
}

} // namespace VORN::Tarnox
