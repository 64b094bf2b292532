/*
 * Carries the outcome of a purchase, built by one function for each outcome so that status, error
 * and missing currency agree.
 */
#pragma once

#include "meta/economy/PurchaseError.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

// Declaring the type is enough here, as it is only held through `Shared`.
struct ProductData;

enum class PurchaseStatus { None, InsufficientFunds, Error, Success, AlreadyPurchased };

/// The result of one attempt to buy.
struct PurchaseEventData {
    static PurchaseEventData BuildSuccess(Shared<ProductData> product = nullptr) {
        return {PurchaseStatus::Success, nullptr, std::move(product), {}};
    }
    static PurchaseEventData BuildFailure(Shared<ProductData> product, const PurchaseError& error) {
        // Keeps the address, not a copy: `error` must outlive the result, as the `PurchaseError`
        // constants do and a temporary would not.
        return {PurchaseStatus::Error, &error, std::move(product), {}};
    }
    static PurchaseEventData BuildAlreadyPurchased(Shared<ProductData> product) {
        return {PurchaseStatus::AlreadyPurchased, &PurchaseError::AlreadyPurchased, std::move(product), {}};
    }
    static PurchaseEventData BuildInsufficientFunds(Shared<ProductData> product, Currency missingCurrency) {
        return {PurchaseStatus::InsufficientFunds, &PurchaseError::InsuffientFunds, std::move(product),
                std::move(missingCurrency)};
    }

    PurchaseStatus Status = PurchaseStatus::None;
    const PurchaseError* Error = nullptr; ///< Null on success.
    Shared<ProductData> Product;
    Currency MissingCurrency; ///< For `InsufficientFunds`.
};

/// A product that has come into the player's hands.
struct ProductAcquiredEventData {
    // The type is qualified because the member has the same name.
    Shared<Tarnox::ProductData> ProductData;
};

} // namespace VORN::Tarnox
