/*
 * Carries the content of a box's tooltip from the widget that opens it to the tooltip that draws
 * it.
 */
#pragma once

#include <vector>

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

namespace VORN::Tarnox {

/// What a box's tooltip shows: its text and its rewards.
struct CoinMeterRewardTooltipData : TooltipData {
    TooltipLocale LocalizedText;
    // Still unresolved: the choice between reward and fallback is made when the slots are filled.
    std::vector<Shared<RewardWithFallback>> Rewards;
};

} // namespace VORN::Tarnox
