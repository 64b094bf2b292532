/*
 * Chooses a screen for each granted reward and opens it, either at once or as part of a queue.
 * Both ways look up a view by type and placement and wrap the reward in a navigation context with
 * its close behaviour. A screen shown at once raises the last-reward event from its own close
 * callback; queued screens pass control to `RewardViewQueue`, which opens the next one on each
 * close and raises the event at the end of the pass. Listeners are captured when a screen or batch
 * is started, so they must be added before that.
 */
#include "meta/rewards/RewardViewSystem.h"

#include "core/Reflect.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/OpenLootboxStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/economy/PendingLootboxItem.h"
#include "records/economy/PendingLootboxes.h"
#include "records/economy/ProductData.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

// Starts with one null element so that `front()` can be assigned to without growing the list.
RewardList RewardViewSystem::SingleItemArray{nullptr};

// Cleared first, so a second run does not list the providers twice. The pointers refer to elements
// of the two lists, so adding to or removing from those lists afterwards would leave them dangling
// until this runs again.
void RewardViewSystem::Initialize() {
    AssetSystem::Initialize();
    _viewProviders.clear();
    for (const RewardViewRule& rule : _customViewRules)
        _viewProviders.push_back(&rule);
    for (const RewardViewPair& pair : _defaultViews)
        _viewProviders.push_back(&pair);
    _providersBuilt = true;
}

// The first match wins. With a rule for a type at `Store` and a pair for the same type, `Store`
// gets the rule's view and every other placement the pair's, unless another rule matches. A
// look-up before `Initialize` builds the list itself.
std::string RewardViewSystem::GetRewardView(RewardType rewardType, RewardPlacement placement) {
    if (!_providersBuilt)
        Initialize();
    for (const IRewardViewProvider* provider : _viewProviders)
        if (provider->ShouldUseView(rewardType, placement))
            return provider->View();
    return {};
}

Shared<NavigationContext> RewardViewSystem::ShowRewardView(const RewardItemData& reward, RewardPlacement placement,
                                                           const std::string& nextView,
                                                           Shared<StateInfo> additionalStateInfo) {
    // The reward is copied, so the screen's data does not depend on the caller's object staying
    // alive.
    return ShowView(New<RewardItemData>(reward), GetRewardView(reward.Type, placement), nextView, additionalStateInfo);
}

void RewardViewSystem::QueueRewardView(const RewardItemData& reward, RewardPlacement placement,
                                       const std::string& nextView, Shared<StateInfo> additionalStateInfo) {
    // The batch reads the list only before it opens a screen, which may queue a reward of its own.
    SingleItemArray.front() = New<RewardItemData>(reward);
    ShowMultipleRewardViews(SingleItemArray, placement, nextView, std::move(additionalStateInfo));
}

// Works in rounds. Each round queues its rewards and collects the bonuses they bring; if there are
// any, the next round takes them as its input, and the round without bonuses starts the queue. Two
// rewards with one bonus between them are thus queued as two, then one, and the queue is run once,
// after all three are in it.
void RewardViewSystem::ShowMultipleRewardViews(const RewardList& rewards, RewardPlacement placement,
                                               const std::string& nextView, Shared<StateInfo> additionalStateInfo) {
    RewardList derived;
    for (const Shared<RewardItemData>& reward : rewards) {
        if (!reward)
            continue;
        const std::string view = GetRewardView(reward->Type, placement);
        // A reward without a view is left out together with its bonuses.
        if (view.empty())
            continue;
        AddToQueue(reward, view, nextView, additionalStateInfo);
        if (const IRewardBonuses* bonuses = AppManagers::Rewards().RewardBonuses())
            bonuses->AddBonusRewardsFromItem(*reward, derived);
    }
    // The inner call runs the queue, so going on here would advance it a second time.
    if (!derived.empty()) {
        ShowMultipleRewardViews(derived, placement, nextView, additionalStateInfo);
        return;
    }
    // No queue means that nothing has ever been queued. If one is left from earlier but is empty,
    // `GoThroughQueue` below ends the pass itself.
    if (!_currentQueue) {
        OnLastRewardShown.Raise();
        return;
    }
    // Replaces the callback of an earlier batch that has not ended yet, so the pass ends with the
    // listeners of the latest call. It has to be set before the queue runs, as an empty queue
    // takes the callback immediately.
    _currentQueue->SetQueueEndedCallback(SnapshotOfLastRewardShown());
    _currentQueue->GoThroughQueue();
}

void RewardViewSystem::ShowRewardViewForProduct(const ProductData& product, RewardPlacement placement,
                                                const std::string& nextView, RewardOrigin origin) {
    if (product.ProductType == ProductType::Bundle) {
        ShowMultipleRewardViews(product.Items, placement, nextView);
        return;
    }
    if (product.Items.empty() || !product.Items.front()) {
        // Nothing to show; the caller still waits for the end.
        OnLastRewardShown.Raise();
        return;
    }
    // The origin is set on a copy, which leaves the product's own item unchanged.
    RewardItemData first = *product.Items.front();
    first.RewardOrigin = origin;
    QueueRewardView(first, placement, nextView);
}

Shared<NavigationContext> RewardViewSystem::ShowQueuedLootboxRewardView(const PendingLootboxItem& lootbox,
                                                                        RewardPlacement placement,
                                                                        const std::string& nextView) {
    // The pending item holds only an id and an origin for this purpose, so a reward of one box is
    // made up from them for the ordinary look-up by type.
    RewardItemData reward(RewardType::LootBox, lootbox.LootboxID, 1);
    reward.RewardOrigin = lootbox.Origin;
    return ShowRewardView(reward, placement, nextView, New<OpenLootboxStateInfo>());
}

bool RewardViewSystem::IsDisplaying() const {
    if (_currentQueue && !_currentQueue->IsEmpty())
        return true;
    // Without a UI there is no navigation to ask, and nothing can be on screen.
    if (!UIManager::Instance())
        return false;
    // The last screen of a pass has left the queue, and a screen shown at once was never in it: each counts as it
    // shows.
    const NavigationManager& navigation = UIManager::Navigation();
    const auto shows = [&](std::string_view view) { return navigation.IsShowingOrLoadingView(view); };
    // Every configured view counts, whoever opened it: the test goes by view id and not by the
    // contexts made here.
    return shows(ViewConfigIds::UiGetSingleReward) ||
           std::ranges::any_of(_defaultViews, shows, &RewardViewPair::ViewConfig) ||
           std::ranges::any_of(_customViewRules, shows, &RewardViewRule::ViewConfig);
}

Shared<NavigationContext> RewardViewSystem::AddToQueue(const Shared<RewardItemData>& reward, const std::string& view,
                                                       const std::string& nextView,
                                                       const Shared<StateInfo>& additionalStateInfo) {
    if (view.empty())
        return nullptr;
    if (!_currentQueue)
        _currentQueue = New<RewardViewQueue>(nextView);
    // A queued screen never carries a next view of its own.
    Shared<NavigationContext> context = GetViewContext(reward, view, {}, additionalStateInfo, false);
    _currentQueue->QueueView(context);
    return context;
}

Shared<NavigationContext> RewardViewSystem::ShowView(const Shared<RewardItemData>& reward, const std::string& view,
                                                     const std::string& nextView,
                                                     const Shared<StateInfo>& additionalStateInfo) {
    if (view.empty())
        return nullptr;
    Shared<NavigationContext> context = GetViewContext(reward, view, nextView, additionalStateInfo, true);
    UIManager::Navigation().QueueNavigation(context);
    return context;
}

// Both paths build their context here. The flag marks a screen shown at once, whose close has to
// raise the event itself; for a queued one the end of the pass does it.
Shared<NavigationContext> RewardViewSystem::GetViewContext(const Shared<RewardItemData>& reward,
                                                           const std::string& view, const std::string& nextView,
                                                           const Shared<StateInfo>& additionalStateInfo,
                                                           bool addCloseCallback) {
    const auto stateInfo = New<RewardSliceStateInfo>();
    stateInfo->CloseAutomatically = true;
    stateInfo->RewardData = reward;
    stateInfo->NextView = nextView;
    if (addCloseCallback)
        stateInfo->CloseCallback = SnapshotOfLastRewardShown();
    auto context = New<NavigationContext>(view);
    context->ApplyDefaults();
    // Stored under this exact type, which is the one that `QueueView` and the reward screens ask
    // for.
    context->SetAs<RewardSliceStateInfo>(stateInfo);
    // A batch passes the same additional state for each of its screens, bonus screens included.
    if (additionalStateInfo)
        context->Set(additionalStateInfo);
    return context;
}

// The returned function owns its copy of the event and holds no pointer to this system.
std::function<void()> RewardViewSystem::SnapshotOfLastRewardShown() const {
    // Copying an event shares its listeners as they stand; later adds and removes leave the copy alone.
    return [snapshot = OnLastRewardShown] { snapshot.Raise(); };
}

// Repeats the enumerators of `RewardPlacement`, so one added there has to be added here as well.
VORN_ENUM(RewardPlacement, Default, OpenLootbox, EndRun, CharactersScreen, BoardsScreen, AchievementsScreen,
          DailyEventPopup, Store, NotEnoughCoinsOrKeys, NotEnoughEventCoins, SeasonHuntRewards, CharacterEventRewards,
          TopRunResult, NotEnoughOtherCurrency, CharacterTokenPurchase, ChallengeRewards, CrossPromotion);

VORN_REFLECT(RewardViewPair) {
    FIELDS(RewardType, ViewConfig);
}
VORN_REFLECT(RewardViewRule) {
    FIELDS(RewardType, Placement, ViewConfig);
}
// Only the two configured lists are reflected; the provider pointers and the queue are made at run
// time.
VORN_REFLECT(RewardViewSystem, RewardShowing) {
    FIELDS(_defaultViews, _customViewRules);
}

} // namespace VORN::Tarnox
