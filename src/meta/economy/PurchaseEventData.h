#pragma once

#include "records/economy/Currency.h"

namespace VORN::Tarnox {

struct ProductData;

/// Why a purchase failed, and the texts that say so.
struct PurchaseError {
    static const PurchaseError None;
    static const PurchaseError InsuffientFunds;
    static const PurchaseError AlreadyPurchased;
    static const PurchaseError ProductNotFound;

    std::string ToString() const { return std::string(Id); }
    std::string GetInternalCodeFormatted() const { return "Code: " + std::to_string(ErrorInternalCode); }

    std::string_view Id;
    std::string_view HeaderLocalizationKey;
    std::string_view DescriptionLocalizationKey;
    int ErrorInternalCode = 0;
};

inline constexpr PurchaseError PurchaseError::None{"None", "", "", -1};
inline constexpr PurchaseError PurchaseError::InsuffientFunds{"InsuffientFunds", "ui.dropdown.purchaseFailed",
                                                              "ui.dropdown.tryAgainLater", 1000};
inline constexpr PurchaseError PurchaseError::AlreadyPurchased{"AlreadyPurchased", "ui.dropdown.purchaseFailed",
                                                               "ui.dropdown.tryAgainLater", 1001};
inline constexpr PurchaseError PurchaseError::ProductNotFound{"ProductNotFound", "ui.dropdown.purchaseFailed",
                                                              "ui.dropdown.tryAgainLater", 1002};

enum class PurchaseStatus { None, InsufficientFunds, Error, Success, AlreadyPurchased };

/// The result of one attempt to buy.
struct PurchaseEventData {
    static PurchaseEventData BuildSuccess(Shared<ProductData> product = nullptr) {
        return {PurchaseStatus::Success, nullptr, std::move(product), {}};
    }
    static PurchaseEventData BuildFailure(Shared<ProductData> product, const PurchaseError& error) {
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

} // namespace VORN::Tarnox
