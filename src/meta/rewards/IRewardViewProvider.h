#pragma once

#include "records/economy/RewardItemData.h"
#include <string>

namespace VORN::Tarnox {

/// Where a reward view is shown.
enum class RewardPlacement {
    Default,
    OpenLootbox,
    EndRun,
    CharactersScreen,
    BoardsScreen,
    AchievementsScreen,
    DailyEventPopup,
    Store,
    NotEnoughCoinsOrKeys,
    NotEnoughEventCoins,
    SeasonHuntRewards,
    CharacterEventRewards,
    TopRunResult,
    NotEnoughOtherCurrency,
    CharacterTokenPurchase,
    ChallengeRewards,
    CrossPromotion,
};

/// Says which view presents a reward of some type at some placement.
class IRewardViewProvider {
public:
    virtual const std::string& View() const = 0;
    virtual bool ShouldUseView(RewardType rewardType, RewardPlacement placement) const = 0;

protected:
    ~IRewardViewProvider() = default;
};

} // namespace VORN::Tarnox
