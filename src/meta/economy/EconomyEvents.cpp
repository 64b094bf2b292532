/*
 * Fills the analytics events of spending and of trial offers from product data, and gives
 * currencies and product types the names they are reported under. The spending event takes a
 * product apart and hands the values to its other overload. The trial event builds its keys from
 * its kind and leaves the item's name to the derived class.
 */
#include "meta/economy/EconomyEvents.h"

#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/ItemIdentifiers.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {
namespace {

AnalyticsProductType Classify(const ProductData& product) {
    using enum AnalyticsProductType;
    switch (product.ProductType) {
    case ProductType::CurrencyPack: return Consumable;
    case ProductType::LootBox: return LootBox;
    // One product type becomes two categories: the default form of a character is reported as
    // Character, any other as Outfit. Boards split the same way into Board and BoardAbility.
    case ProductType::Character: return AnalyticsDataEvent::CheckIfCharacterIsDefault(product) ? Character : Outfit;
    case ProductType::Hoverboard: return AnalyticsDataEvent::CheckIfHoverboardIsDefault(product) ? Board : BoardAbility;
    case ProductType::City: return City;
    case ProductType::Upgrade: return Upgrade;
    case ProductType::Bundle: return Bundle;
    // A type without a case is reported as None, so a new ProductType needs its own case to be
    // told apart.
    default: return None;
    }
}

} // namespace

std::string GetCurrencyTypeDescription(CurrencyType type) {
    if (type != CurrencyType::EventCoins)
        return EnumName(type);
    // Between seasons, the last one that ran.
    const Shared<SeasonHuntData> season = AppManagers::Season().GetLastActiveSeasonHunt();
    // A season whose slot ID is spring gives EventCoins.spring; with no season at all the plain
    // enumerator name is used.
    return season ? "EventCoins." + season->TimeSlotId : EnumName(type);
}

std::string GetAnalyticsProductTypeDescription(const ProductData& product) {
    return EnumName(Classify(product));
}

AnalyticsDataEvent& CurrencySpentEvent::Configure(const ProductData& productData, int currentBalance,
                                                  int currentBalanceInRun) {
    // The product must have a cost. It is read as it stands now, so a sale that replaced it shows
    // in the reported price. The type's name is a temporary string that lives until this call
    // returns, which is long enough for the string_view parameter.
    return Configure(productData.Cost->CurrencyType, productData.Cost->Value, currentBalance, currentBalanceInRun,
                     GetAnalyticsProductTypeDescription(productData), productData.Id, productData.GetMainQuantity());
}

AnalyticsDataEvent& TryItemEvent::Configure(bool isPurchasePopup, bool didAccept, const ProductData& referenceProduct,
                                            const ProductData& discountProduct) {
    constexpr const char* NoStoreEntry = "N/A"; // Nothing is sold for real money.
    return Clear()
        .AddParameter(Keys::GameNumber, AppManagers::Profiles().Current->Stats->TotalRuns)
        .AddParameter(Keys::PopupId, GetPopupId(isPurchasePopup))
        .AddParameter(_kind + "_offered", GetOfferedItem(discountProduct))
        .AddParameter(_kind + "_claimed", didAccept)
        .AddParameter("purchase_discounted_currency", NoStoreEntry)
        .AddParameter("purchase_discounted_value_local", NoStoreEntry)
        .AddParameter("purchase_full_type", GetCurrencyTypeDescription(referenceProduct.Cost->CurrencyType))
        .AddParameter("purchase_full_price", referenceProduct.Cost->Value);
}

std::string TryBoardEvent::GetOfferedItem(const ProductData& product) const {
    // The product must have a main item, whose ID is parsed and written out again in the
    // identifier's text form.
    return BoardUpgradeIdentifier::FromID(product.GetMainItem()->ID).ToString();
}

std::string TryCharacterEvent::GetOfferedItem(const ProductData& product) const {
    return CharacterOutfitIdentifier::FromID(product.GetMainItem()->ID).ToString();
}

} // namespace VORN::Tarnox
