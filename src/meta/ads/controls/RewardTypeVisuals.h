#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN::Tarnox {

/// The kinds of daily-video reward that have a look of their own; matched with reward ids, ignoring case.
enum class DailyVideoRewardType { super_mystery_box, mystery_box, mini_mystery_box, Keys, Coins };

/// The look of one kind of daily-video reward.
struct RewardTypeVisuals {
    Ref<SceneObject> Visual;
    DailyVideoRewardType Type = DailyVideoRewardType::Coins;
    bool ShowInfo = false;       ///< Shows the info button with this kind.
    bool ShowAmountText = false; ///< Shows the amount with this kind.
};

} // namespace VORN::Tarnox
