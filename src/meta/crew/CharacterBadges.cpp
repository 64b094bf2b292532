/*
 * Puts gift and event badges on the characters that the manager lists. `TellBadges` walks the list
 * and hands each character to `RefreshNotifications`, which compares ownership and price per
 * outfit and then asks the badge manager about events.
 */
#include "meta/crew/CharacterBadges.h"

#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/CharactersManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/economy/ProductData.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {

void CharacterBadges::TellBadges(InGameNotificationsManager& badges) {
    for (const Shared<AvailableCharacter>& character : _characters.GetAvailableCharacters())
        RefreshNotifications(*character, badges);
}

void CharacterBadges::RefreshNotifications(const AvailableCharacter& character,
                                           InGameNotificationsManager& badges) const {
    using Helper = InGameNotificationsHelper;
    const CharacterData& data = *character.Data;
    // An owned outfit loses its gift badge and an unowned free one gains it. An unowned outfit
    // with a price, or without a product, leaves any badge as it was.
    for (const Shared<OutfitData>& outfit : data.Outfits) {
        const std::string path = Helper::OutfitNotification(data.ID, outfit->ID);
        if (character.IsOutfitOwned(outfit->ID))
            badges.RemoveNotification(path, UINotificationType::Gift);
        else if (const Shared<ProductData> product = character.GetProduct(outfit->ID); product && product->IsFree())
            badges.AddOrUpdateNotification(path, UINotificationType::Gift, DateTime(), true);
    }
    // No end time means that no event badge is added.
    if (const auto end = badges.EventBadgeEnd(data, character.IsOwned()))
        badges.AddOrUpdateNotification(Helper::CharacterNotification(data.ID), UINotificationType::Event, *end, true);
}

} // namespace VORN::Tarnox
