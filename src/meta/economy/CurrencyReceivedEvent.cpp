/*
 * Puts currencies and products into the words that the earning and spending events send.
 */
#include "meta/economy/CurrencyReceivedEvent.h"

#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

namespace {

// Characters and boards split in two: the product that passes the default check reports as
// `Character` or `Board`, any other as `Outfit` or `BoardAbility`. Product types without a case
// here report as `None`.
AnalyticsProductType Classify(const ProductData& product) {
    using enum AnalyticsProductType;
    switch (product.ProductType) {
    case ProductType::CurrencyPack: return Consumable;
    case ProductType::LootBox: return LootBox;
    case ProductType::Character: return AnalyticsDataEvent::CheckIfCharacterIsDefault(product) ? Character : Outfit;
    case ProductType::Hoverboard: return AnalyticsDataEvent::CheckIfHoverboardIsDefault(product) ? Board : BoardAbility;
    case ProductType::City: return City;
    case ProductType::Upgrade: return Upgrade;
    case ProductType::Bundle: return Bundle;
    default: return None;
    }
}
} // namespace

// Event coins carry the season's time slot, so that seasons can be told apart: a `TimeSlotId` of
// "s7" gives "EventCoins.s7". With no season to name, the plain enumerator name is sent.
std::string GetCurrencyTypeDescription(CurrencyType type) {
    if (type != CurrencyType::EventCoins)
        return EnumName(type);
    // Between seasons, the last one that ran.
    const Shared<SeasonHuntData> season = AppManagers::Season().GetLastActiveSeasonHunt();
    return season ? "EventCoins." + season->TimeSlotId : EnumName(type);
}

std::string GetAnalyticsProductTypeDescription(const ProductData& product) {
    return EnumName(Classify(product));
}

} // namespace VORN::Tarnox
