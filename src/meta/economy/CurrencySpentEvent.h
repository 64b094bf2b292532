/*
 * Defines the event sent when currency is spent, filled either from a product or from separate
 * values; both ways end in the same list of parameters.
 */
#pragma once

#include "meta/economy/CurrencyReceivedEvent.h"
#include "records/economy/Currency.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ProductData;

struct CurrencySpentEvent : AnalyticsDataEvent {
    CurrencySpentEvent() : AnalyticsDataEvent("currency_spent") {}
    // For purchases of a product: price, type, id and quantity all come from its data.
    AnalyticsDataEvent& Configure(const ProductData& productData, int currentBalance, int currentBalanceInRun);
    // Balances are those left after paying: spending 30 of 100 is passed as a cost of 30 and a
    // balance of 70. The cost is sent as given, without a change of sign.
    AnalyticsDataEvent& Configure(CurrencyType currencyType, int cost, int currentBalance, int currentBalanceInRun,
                                  std::string_view productType, std::string_view productId, int quantity) {
        return Clear()
            .AddParameter(Keys::CurrencyType, GetCurrencyTypeDescription(currencyType))
            .AddParameter("currency_spent", cost)
            .AddParameter(Keys::CurrencyBalanceAfter, currentBalance)
            .AddParameter(Keys::CurrencyBalanceAfterInRun, currentBalanceInRun)
            .AddParameter("product_type", productType)
            .AddParameter("product_id", productId)
            .AddParameter("item_quantity", quantity);
    }
};

} // namespace VORN::Tarnox
