#pragma once

#include <any>

#include "core/Event.h"

namespace VORN::Tarnox {

/// The extra data of a `BuyTrialItems` popup.
struct BuyTrialItemData {
    Delegate<> Callback; ///< When the popup has closed.
};

} // namespace VORN::Tarnox
