#pragma once

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
