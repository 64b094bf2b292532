#pragma once

#include <functional>

#include "meta/economy/Spending.h"

namespace VORN::Tarnox {

/// What the skip popup holds of the manager.
class ISeasonHuntManager {
public:
    virtual ~ISeasonHuntManager() = default;
    /// A wallet short of the price opens the offer of what is missing as `shortfall` says.
    virtual void SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback,
                                 ShortfallOffer shortfall = {}) = 0;
};

} // namespace VORN::Tarnox
