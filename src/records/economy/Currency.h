#pragma once

#include "core/Ref.h"

#include <string>
#include <string_view>

namespace VORN {
class JsonDict;
}

namespace VORN::Tarnox {

/// Wallet files store these numbers. All of 20 to 29 count as character tokens.
enum class CurrencyType {
    None = 0, ///< As a cost: free, or paid by watching an advertisement.
    Coins = 1,
    Keys = 2,
    Hoverboards = 3,
    HeadStarts = 4,
    ScoreBoosters = 5,
    EventCoins = 6,
    Tickets = 7,
    SprayCan = 20,
    Boombox = 21,
    Hat = 22,
    Guitar = 23,
    UFO = 24,
};

namespace CurrencyExtensions {
constexpr bool IsExpirableCurrency(CurrencyType type) {
    return type == CurrencyType::EventCoins;
}
} // namespace CurrencyExtensions

/// A price, an amount or a balance. Records share instances, so `Clone` one before changing it.
struct Currency {
    Currency() = default;
    Currency(Tarnox::CurrencyType type, int value, std::string adPlacement = {})
        : CurrencyType(type), Value(value), AdPlacement(std::move(adPlacement)) {}

    static constexpr bool IsTokenType(Tarnox::CurrencyType type) {
        return static_cast<int>(type) >= 20 && static_cast<int>(type) <= 29;
    }
    static bool IsNormalCurrencyOrScoreBooster(Tarnox::CurrencyType type);
    /// By its exact name or its number; anything else is logged and gives `None`.
    static Tarnox::CurrencyType ToCurrency(std::string_view text);
    /// Reads a currency inside free-form data, where the value is called "amount". A bad one is reported and gives
    /// null.
    static Shared<Currency> Parse(const JsonDict& json);
    /// Both set and equal; a missing price matches nothing.
    static bool IsSamePrice(const Shared<Currency>& a, const Shared<Currency>& b) { return a && b && *a == *b; }

    bool IsToken() const { return IsTokenType(CurrencyType); }
    bool IsAdCost() const { return CurrencyType == CurrencyType::None && !AdPlacement.empty(); }
    bool IsExpirable() const { return CurrencyExtensions::IsExpirableCurrency(CurrencyType); }
    /// Without the ad placement.
    Shared<Currency> Clone() const { return New<Currency>(CurrencyType, Value); }
    std::string ToString() const;
    bool operator==(const Currency&) const = default;

    /// A name or number; an unknown name reads as `None`, which as a price is free.
    Tarnox::CurrencyType CurrencyType = CurrencyType::None;
    int Value = 0; ///< How many; a negative amount adds nothing to a wallet, and as a price is always affordable.
    std::string AdPlacement; ///< Set when an advertisement pays.
};

} // namespace VORN::Tarnox
