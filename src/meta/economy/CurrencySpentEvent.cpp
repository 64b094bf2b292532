/*
 * Fills the spending event from a product by passing its parts to the general overload.
 */
#include "meta/economy/CurrencySpentEvent.h"

#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "records/economy/ProductData.h"
#include "records/events/SeasonHuntData.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

// The product must have a `Cost`, which is read unchecked.
AnalyticsDataEvent& CurrencySpentEvent::Configure(const ProductData& productData, int currentBalance,
                                                  int currentBalanceInRun) {
    // The type description is a temporary string that lives until the call returns, long enough
    // for the view that the overload takes.
    return Configure(productData.Cost->CurrencyType, productData.Cost->Value, currentBalance, currentBalanceInRun,
                     GetAnalyticsProductTypeDescription(productData), productData.Id, productData.GetMainQuantity());
}

} // namespace VORN::Tarnox
