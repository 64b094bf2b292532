#pragma once

#include "records/economy/RewardedPopupData.h"
#include "records/economy/TryItemPoolEntry.h"
#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// A character to try, which is offered for sale after its run.
struct TryItemPopupData : RewardedPopupData {
    /// A weighted draw among the products not yet offered; empty when none is left.
    std::string GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const;
    /// Empty for a product outside the pool.
    std::string GetReferenceProductId(std::string_view productId) const;
    /// In runs; the maximum is excluded.
    int GetRandomCooldown() const;

    int MinRunsCooldown = 0; ///< Runs to wait after an offer, drawn from here,
    int MaxRunsCooldown = 0; ///< to here excluded; equal bounds, or a smaller maximum, give the minimum.
    std::vector<Shared<TryItemPoolEntry>> AvailableProducts; ///< One or more.
    /// How the tried item lasts; an unknown name reads as `None`.
    ExpirationType ItemExpirationType = ExpirationType::None;
    int64_t ItemExpirationValue = 0; ///< How long the tried item lasts, in the unit of `ItemExpirationType`.
};

} // namespace VORN::Tarnox
