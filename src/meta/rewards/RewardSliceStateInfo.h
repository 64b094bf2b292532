#pragma once

#include "ui/navigation/StateInfo.h"
#include <functional>
#include <string>

namespace VORN::Tarnox {

struct RewardItemData;

/// What a reward screen presents, and what its close does.
struct RewardSliceStateInfo : StateInfo {
    Shared<RewardItemData> RewardData;             ///< May be empty.
    std::string NextView;                          ///< When set, closing opens it in place of going back.
    std::function<void()> RewardDisplayedCallback; ///< Once the reward is on screen; may be empty.
    std::function<void()> CloseCallback;           ///< After the screen has closed; may be empty.
    bool CloseAutomatically = true;                ///< Without a next view, closing goes back.
};

} // namespace VORN::Tarnox
