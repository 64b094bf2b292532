#pragma once

#include "meta/economy/Spending.h"

namespace VORN::Tarnox {

/// The shop's way to the not-enough-currency screens: hands each offer to the `NotEnoughCurrencySystem` of the
/// current scene. Without one, an offer does nothing. Made once, with the app's managers; main thread only.
class NotEnoughCurrencyOffer final : public ICurrencyShortfall {
public:
    void Offer(CurrencyType type, int amountNeeded, Shared<ProductData> product, const Delegate<bool>& closed) override;
    void Dismiss(bool unpause) override;
};

} // namespace VORN::Tarnox
