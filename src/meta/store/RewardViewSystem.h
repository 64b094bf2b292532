#pragma once

#include "core/Event.h"
#include "foundation/common/SystemProvider.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

struct ProductData;
struct RewardItemData;
struct StateInfo;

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

/// Shows granted rewards, one view after another.
// TODO(reward-views): the views; until then there is never anything to wait for.
class RewardViewSystem final : public AssetSystem {
public:
    bool IsDisplaying() const { return false; }
    void QueueRewardView(const RewardItemData&, RewardPlacement, const std::string& /*nextView*/ = {},
                         Shared<StateInfo> = nullptr) {}
    void ShowMultipleRewardViews(const std::vector<Shared<RewardItemData>>&, RewardPlacement,
                                 const std::string& /*nextView*/ = {}, Shared<StateInfo> = nullptr) {}
    void ShowRewardViewForProduct(const ProductData&, RewardPlacement, const std::string& /*nextView*/, RewardOrigin) {
        OnLastRewardShown.Raise();
    }

    Event<> OnLastRewardShown;
};

} // namespace VORN::Tarnox
