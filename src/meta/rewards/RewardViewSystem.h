#pragma once

#include "core/Event.h"
#include "meta/economy/RewardShowing.h"
#include "meta/rewards/IRewardViewProvider.h"
#include "meta/rewards/RewardViewPair.h"
#include "meta/rewards/RewardViewQueue.h"
#include "meta/rewards/RewardViewRule.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class NavigationContext;
struct PendingLootboxItem;
struct ProductData;
struct StateInfo;

/// Picks the screen that presents a granted reward, by its type and where it is shown, and runs a queue of such
/// screens. An asset of the run's systems: it lives, with its queue, as long as the game. Main thread only.
class RewardViewSystem final : public RewardShowing {
public:
    /// Lists the providers in the order they are asked: the rules, then the pairs.
    void Initialize() override;
    /// The first provider that applies names it; empty when none does: such a reward is not shown.
    std::string GetRewardView(RewardType rewardType, RewardPlacement placement);

    /// Opens the reward's screen at once, outside the queue; its close raises the listeners of `OnLastRewardShown` as
    /// they stand now. Null, and nothing raised, without a view.
    Shared<NavigationContext> ShowRewardView(const RewardItemData& reward, RewardPlacement placement,
                                             const std::string& nextView = {},
                                             Shared<StateInfo> additionalStateInfo = nullptr);
    void QueueRewardView(const RewardItemData& reward, RewardPlacement placement, const std::string& nextView = {},
                         Shared<StateInfo> additionalStateInfo = nullptr);
    /// Queues the screens of those that have a view, then those of the crew bonuses that they bring, and runs the
    /// queue. The end of the pass raises the listeners of `OnLastRewardShown` as they stood when this was called; with
    /// nothing to show and no pass running, they are raised before this returns.
    void ShowMultipleRewardViews(const RewardList& rewards, RewardPlacement placement, const std::string& nextView = {},
                                 Shared<StateInfo> additionalStateInfo = nullptr);
    void ShowGrantedRewards(const RewardList& rewards) override {
        ShowMultipleRewardViews(rewards, RewardPlacement::Default);
    }
    /// A bundle shows all of its items; another product its first one only, given `origin`. Without items nothing
    /// is shown, and `OnLastRewardShown` is raised at once.
    void ShowRewardViewForProduct(const ProductData& product, RewardPlacement placement, const std::string& nextView,
                                  RewardOrigin origin);
    /// Opens the box screen on a pending box, which it opens from the wallet's queue. Null without a view.
    Shared<NavigationContext> ShowQueuedLootboxRewardView(const PendingLootboxItem& lootbox, RewardPlacement placement,
                                                          const std::string& nextView = {});
    /// Queued screens wait, or a reward screen is up: the single-reward screen or any view of the rules and pairs.
    bool IsDisplaying() const;

    /// Add a listener before starting a batch, and remove it in the listener.
    Event<> OnLastRewardShown;

private:
    VORN_REFLECTED;

    Shared<NavigationContext> AddToQueue(const Shared<RewardItemData>& reward, const std::string& view,
                                         const std::string& nextView, const Shared<StateInfo>& additionalStateInfo);
    Shared<NavigationContext> ShowView(const Shared<RewardItemData>& reward, const std::string& view,
                                       const std::string& nextView, const Shared<StateInfo>& additionalStateInfo);
    Shared<NavigationContext> GetViewContext(const Shared<RewardItemData>& reward, const std::string& view,
                                             const std::string& nextView, const Shared<StateInfo>& additionalStateInfo,
                                             bool addCloseCallback);
    std::function<void()> SnapshotOfLastRewardShown() const;

    /// Holds the reward of `QueueRewardView`, which passes it on as a batch of one.
    static RewardList SingleItemArray;

    std::vector<RewardViewPair> _defaultViews;    ///< Per reward type, whatever the placement.
    std::vector<RewardViewRule> _customViewRules; ///< Per type and placement; these win over the pairs.
    /// Into the two lists above, which stay as loaded; empty until `Initialize` or the first look-up.
    std::vector<const IRewardViewProvider*> _viewProviders;
    bool _providersBuilt = false;
    Shared<RewardViewQueue> _currentQueue; ///< Made by the first queued reward, then kept.
};

} // namespace VORN::Tarnox
