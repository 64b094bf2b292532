/*
 * Defines the event sent when currency is earned, and the naming helpers that the spending event
 * shares, so that both report a currency in the same words.
 */
#pragma once

#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"
#include "services/analytics/AnalyticsDataEvent.h"

// Analytics events of earning and spending.

namespace VORN::Tarnox {

struct ProductData;

/// The enumerator's name; event coins also name their season.
std::string GetCurrencyTypeDescription(CurrencyType type);
// The name of the analytics type, which can differ from the product's own type.
std::string GetAnalyticsProductTypeDescription(const ProductData& product);

struct CurrencyReceivedEvent : AnalyticsDataEvent {
    CurrencyReceivedEvent() : AnalyticsDataEvent("currency_received") {}
    // `ownedTotal` goes out as the balance after the gain, so it must already include `amount`: 50
    // coins received on top of 200 are passed as 50 and 250.
    AnalyticsDataEvent& Configure(CurrencyType currency, int amount, RewardOrigin source, int ownedTotal) {
        return Clear()
            .AddParameter(Keys::CurrencyType, GetCurrencyTypeDescription(currency))
            .AddParameter(Keys::CurrentyReceived, amount)
            .AddParameter(Keys::CurrencyBalanceAfter, ownedTotal)
            .AddParameter(Keys::Source, source);
    }
};

} // namespace VORN::Tarnox
