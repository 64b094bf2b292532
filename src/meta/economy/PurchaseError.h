/*
 * Lists the fixed reasons for a failed purchase as constants that callers can copy or point to.
 * The failures share one header and one description text, so only the id and the internal code
 * tell them apart.
 */
#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Why a purchase failed, and the texts that say so.
struct PurchaseError {
    // Only declared here, because the struct is still incomplete inside its own body; the values
    // follow below it.
    static const PurchaseError None;
    static const PurchaseError InsuffientFunds;
    static const PurchaseError AlreadyPurchased;
    static const PurchaseError ProductNotFound;
    static const PurchaseError Unavailable; ///< What was asked for cannot happen now; nothing was charged.
    static const PurchaseError ActFailed;   ///< What was paid for broke off; the price was given back.

    std::string ToString() const { return std::string(Id); }
    // `AlreadyPurchased`, for one, gives "Code: 1001".
    std::string GetInternalCodeFormatted() const { return "Code: " + std::to_string(ErrorInternalCode); }

    // The views own no text: the constants point to string literals, and any other error must keep
    // its strings alive as long as it is used.
    std::string_view Id;
    std::string_view HeaderLocalizationKey;
    std::string_view DescriptionLocalizationKey;
    int ErrorInternalCode = 0;
};

// `inline` lets each source file that includes this header share one object, so the address of an
// error is the same everywhere.
inline constexpr PurchaseError PurchaseError::None{"None", "", "", -1};
inline constexpr PurchaseError PurchaseError::InsuffientFunds{"InsuffientFunds", "ui.dropdown.purchaseFailed",
                                                              "ui.dropdown.tryAgainLater", 1000};
inline constexpr PurchaseError PurchaseError::AlreadyPurchased{"AlreadyPurchased", "ui.dropdown.purchaseFailed",
                                                               "ui.dropdown.tryAgainLater", 1001};
inline constexpr PurchaseError PurchaseError::ProductNotFound{"ProductNotFound", "ui.dropdown.purchaseFailed",
                                                              "ui.dropdown.tryAgainLater", 1002};
inline constexpr PurchaseError PurchaseError::Unavailable{"Unavailable", "ui.dropdown.purchaseFailed",
                                                          "ui.dropdown.tryAgainLater", 1003};
inline constexpr PurchaseError PurchaseError::ActFailed{"ActFailed", "ui.dropdown.purchaseFailed",
                                                        "ui.dropdown.tryAgainLater", 1004};

} // namespace VORN::Tarnox
