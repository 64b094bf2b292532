#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct SalesData;

/// What the profile remembers of a dynamic product.
struct DynamicProductContent {
    bool MatchesContent(const SalesData& sale) const;

    int ItemAmount = 0;     ///< Of the main item, as offered.
    Shared<Currency> Price; ///< As offered; a sale with another amount or price is another offer.
};

} // namespace VORN::Tarnox
