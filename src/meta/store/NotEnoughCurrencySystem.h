#pragma once

#include "core/Event.h"
#include "foundation/common/SystemProvider.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

struct ProductData;

/// Offers the player a way to the currency that a purchase lacks. The callback is told whether some was bought.
// TODO(not-enough-currency): the offers; until then each one is declined at once.
class NotEnoughCurrencySystem final : public AssetSystem {
public:
    void Show(CurrencyType type, const Delegate<bool>& callback = {}) { Show(type, 1, callback); }
    void Show(CurrencyType, int /*amountNeeded*/, const Delegate<bool>& callback) { callback(false); }
    void ShowWithProduct(CurrencyType type, int amountNeeded, Shared<ProductData>, const Delegate<bool>& callback) {
        Show(type, amountNeeded, callback);
    }
    /// Closes the offer, and resumes a run that it paused if `unpause` is set.
    void Dismiss(bool /*unpause*/) {}
};

} // namespace VORN::Tarnox
