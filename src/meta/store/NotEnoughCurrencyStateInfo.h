#pragma once

#include "core/Event.h"
#include "records/economy/Currency.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct ProductData;

/// What an offer of missing currency opens with.
struct NotEnoughCurrencyStateInfo : StateInfo {
    Shared<ProductData> Product; ///< What the player wanted; may be empty.
    int AmountNeeded = 0;        ///< How much of the currency is missing.
    CurrencyType Currency = CurrencyType::None;
    Delegate<bool> Callback;         ///< Told whether the player now has what was missing; may be empty.
    bool DismissWhenClosing = false; ///< Set when there is no callback: the screen then closes itself.
};

} // namespace VORN::Tarnox
