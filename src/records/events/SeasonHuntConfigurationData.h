#pragma once

#include "records/economy/Currency.h"
#include "records/economy/CurrencyConversionData.h"

namespace VORN::Tarnox {

/// The prices that all seasons share.
struct SeasonHuntConfigurationData {
    Shared<Currency> SkipPricePerToken; ///< Required; the price of each token skipped; null: no skips.
    /// Required; coins for the event coins left at a season's end; null exchanges nothing.
    Shared<CurrencyConversionData> EventCoinsToCoins;
    Shared<CurrencyConversionData> KeysToEventCoins; ///< Required; the keys that stand in for missing event coins.
};

} // namespace VORN::Tarnox
