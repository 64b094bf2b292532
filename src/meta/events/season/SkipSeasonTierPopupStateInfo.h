#pragma once

#include "records/economy/Currency.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

class ISeasonHuntManager;

/// What the skip popup buys and from whom.
struct SkipSeasonTierPopupStateInfo : StateInfo {
    Currency SkipPrice;
    ISeasonHuntManager* SeasonHuntManager = nullptr; ///< Lives for the process.
};

} // namespace VORN::Tarnox
