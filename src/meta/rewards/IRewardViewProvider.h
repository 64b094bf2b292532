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

/// Names the view of a reward of one type, at any placement.
struct RewardViewPair final : IRewardViewProvider {
    const std::string& View() const override { return ViewConfig; }
    bool ShouldUseView(Tarnox::RewardType rewardType, RewardPlacement) const override {
        return rewardType == RewardType;
    }

    Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
    std::string ViewConfig; ///< A view id; an unknown one fails the navigation, logged.
};

/// Names the view of a reward of one type at one placement; it goes before the pairs.
struct RewardViewRule final : IRewardViewProvider {
    const std::string& View() const override { return ViewConfig; }
    bool ShouldUseView(Tarnox::RewardType rewardType, RewardPlacement placement) const override {
        return rewardType == RewardType && placement == Placement;
    }

    Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
    RewardPlacement Placement = RewardPlacement::Default;
    std::string ViewConfig; ///< A view id.
};

} // namespace VORN::Tarnox
