#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

/// Adds currency to the wallet, as a developer's present (origin Default, so no analytics event).
class AddCurrencyButton : public Component {
public:
    void AddCurrency();

private:
    VORN_REFLECTED;

    CurrencyType _currencyType = CurrencyType::Coins;
    int _addedAmount = 1; ///< May be 0 or negative, which takes away.
};

} // namespace VORN::Tarnox
