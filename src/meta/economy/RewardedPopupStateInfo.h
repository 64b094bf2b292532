#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct RewardedPopupData;

/// What a rewarded popup's screen shows: its popup data, the view below it and whom to tell when it closes.
struct RewardedPopupStateInfo : StateInfo {
    Shared<Tarnox::RewardedPopupData> RewardedPopupData;
    std::string ParentViewConfig;
    Delegate<> ResultCallback; ///< May be empty.
};

} // namespace VORN::Tarnox
