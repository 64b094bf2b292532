/*
 * Defines the events for currency received, currency spent and answers to trial offers. Each
 * Configure that fills an event starts with Clear, so one object can be used again without keeping
 * old parameters, and returns the event by reference for chaining. The trial events share one
 * Configure in their base class, which asks the derived class for the item's name and the popup's
 * ID.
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
// Names the reporting category, not the ProductType itself: a currency pack, for example, is
// reported as Consumable.
std::string GetAnalyticsProductTypeDescription(const ProductData& product);

struct CurrencyReceivedEvent : AnalyticsDataEvent {
    CurrencyReceivedEvent() : AnalyticsDataEvent("currency_received") {}
    // ownedTotal is the balance with the amount already added: 50 coins on top of 200 are reported
    // as 50 and 250.
    AnalyticsDataEvent& Configure(CurrencyType currency, int amount, RewardOrigin source, int ownedTotal) {
        return Clear()
            .AddParameter(Keys::CurrencyType, GetCurrencyTypeDescription(currency))
            .AddParameter(Keys::CurrentyReceived, amount)
            .AddParameter(Keys::CurrencyBalanceAfter, ownedTotal)
            .AddParameter(Keys::Source, source);
    }
};

struct CurrencySpentEvent : AnalyticsDataEvent {
    CurrencySpentEvent() : AnalyticsDataEvent("currency_spent") {}
    // Takes currency, price, type, ID and quantity from the product, then calls the overload
    // below.
    AnalyticsDataEvent& Configure(const ProductData& productData, int currentBalance, int currentBalanceInRun);
    // Takes the values one by one, for spending that has no ProductData to describe it. The
    // balance kept during a run is reported under its own key beside the general one.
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

/// The answer to an offer to try an item.
class TryItemEvent : public AnalyticsDataEvent {
public:
    // One object serves both popups of a trial: isPurchasePopup chooses the popup ID, and
    // didAccept is the player's answer.
    AnalyticsDataEvent& Configure(bool isPurchasePopup, bool didAccept, const ProductData& referenceProduct,
                                  const ProductData& discountProduct);

protected:
    /// `kind` is the word that the event's name and keys are made from.
    explicit TryItemEvent(const std::string& kind) : AnalyticsDataEvent("trial_" + kind + "_offered"), _kind(kind) {}
    // Protected, so an event cannot be deleted through a TryItemEvent pointer from outside.
    ~TryItemEvent() = default;

private:
    // Receives the discounted product from Configure; each kind reads the item's ID with its own
    // identifier type.
    virtual std::string GetOfferedItem(const ProductData& product) const = 0;
    virtual std::string GetPopupId(bool isPurchasePopup) const = 0;

    // Kept for the keys that Configure builds. The constructor makes the event's name from its
    // parameter instead, because the base class is built before this member.
    std::string _kind;
};

// The kind board gives the event name trial_board_offered and the keys board_offered and
// board_claimed.
class TryBoardEvent final : public TryItemEvent {
public:
    TryBoardEvent() : TryItemEvent("board") {}

private:
    std::string GetOfferedItem(const ProductData& product) const override;
    std::string GetPopupId(bool isPurchasePopup) const override {
        // The purchase offer and the advertisement offer share an event name, so this ID is what
        // tells them apart.
        return isPurchasePopup ? "Board_trial_iap" : "Board_trial_ad";
    }
};

// Differs from the board event in its kind, its popup IDs and the identifier that names the item,
// here a character with its outfit.
class TryCharacterEvent final : public TryItemEvent {
public:
    TryCharacterEvent() : TryItemEvent("character") {}

private:
    std::string GetOfferedItem(const ProductData& product) const override;
    std::string GetPopupId(bool isPurchasePopup) const override {
        return isPurchasePopup ? "Character_trial_iap" : "Character_trial_ad";
    }
};

} // namespace VORN::Tarnox
