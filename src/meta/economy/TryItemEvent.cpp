/*
 * Fills the analytics event for a trial offer, with the subclass supplying the item and popup ids.
 */
#include "meta/economy/TryItemEvent.h"

#include "meta/economy/CurrencyReceivedEvent.h"
#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

// Clearing first lets one event object be configured again without old parameters. The offered
// item comes from discountProduct, but the full price from referenceProduct, whose Cost must be
// set. For kind "board" the keys are board_offered and board_claimed.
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

} // namespace VORN::Tarnox
