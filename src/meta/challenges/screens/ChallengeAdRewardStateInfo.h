#pragma once

#include "core/Event.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"
#include "ui/navigation/StateInfo.h"

#include <vector>

namespace VORN::Tarnox {

/// What a reward tier hands to "ui_challenge_ad_reward_popup_view": its rewards, the factor a video multiplies them
/// by, and whom to tell which way the player chose.
struct ChallengeAdrewardStateInfo : StateInfo {
    std::vector<RewardWithFallback> Rewards; ///< The tier's reward entries, in order.
    Delegate<bool> Callback;                 ///< Told once: true after a watched video, false for the plain claim.
    int Multiplier = 0;                      ///< The tier's optional multiplier.
};

} // namespace VORN::Tarnox
