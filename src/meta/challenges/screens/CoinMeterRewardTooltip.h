/*
 * Declares the tooltip that pairs a localized text with a row of reward slots; callers build its
 * data with CreateData, and the slots are filled from it on initialization.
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
#include "meta/challenges/screens/CoinMeterRewardTooltipData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// A box's tooltip: its text over its rewards, as many slots as they fill.
class CoinMeterRewardTooltip final : public SimpleTooltip<CoinMeterRewardTooltipData> {
public:
    // Takes both arguments by value and moves them into the new data, so the caller's own list
    // stays untouched.
    static Shared<CoinMeterRewardTooltipData> CreateData(TooltipLocale locale,
                                                         std::vector<Shared<RewardWithFallback>> rewards);
    void RefreshRewards(const std::vector<Shared<RewardWithFallback>>& rewards);

protected:
    void OnInitialize(const Shared<CoinMeterRewardTooltipData>& data) override;

private:
    VORN_REFLECTED;

    // Slot i shows reward i; unset entries are skipped.
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<RichTextLocalized> _localized;
};

} // namespace VORN::Tarnox
