#pragma once

#include "records/economy/Currency.h"

namespace VORN::Tarnox {

/// The price of access to a challenge's city.
struct ParticipationCost {
    float Duration = 0;    ///< Hours of access that one payment buys.
    Shared<Currency> Cost; ///< Required; absent, of no currency, or of 0: access is free.

    bool IsFreeAccess() const { return !Cost || Cost->CurrencyType == CurrencyType::None || Cost->Value == 0; }
};

} // namespace VORN::Tarnox
