/*
 * Ties an ads button to a placement and its next reward while the component is enabled.
 * `Initialize` stores the placement, binds the button and refreshes the offer through the virtual
 * `UpdateVisuals`; network, game data and profile events repeat all or part of that. A watched
 * video raises the success event with the stored reward and then queues its view. Subclasses
 * extend the flow through the virtual hooks.
 */
#include "meta/ads/controls/RewardedAdWatchingControl.h"

#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

// Each subscription made here has its removal in `OnDisable`; a new one needs both, or enabling
// again would add it twice.
void RewardedAdWatchingControl::OnEnable() {
    AppCore::Network().OnChanged.Add(this, &RewardedAdWatchingControl::HandleNetworkChanged);
    if (_watchAdButton) {
        _watchAdButton->OnStateChanged.Add(this, &RewardedAdWatchingControl::OnAdButtonStateChanged);
        _watchAdButton->OnAdStarted.Add(this, &RewardedAdWatchingControl::WatchAdButton_OnAdStarted);
        // The button's failures are passed on as the control's own events, so hosts need not know
        // the button.
        _watchAdButton->OnWatchedAdFailure.Add(this, [this] { OnAdWatchedFailed.Raise(); });
        _watchAdButton->OnAdRequestFailure.Add(this, [this] { OnAdRequestFailed.Raise(); });
        _watchAdButton->OnWatchedAdSuccess.Add(this, &RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess);
        _watchAdButton->OnAdAvailable.Add(this, [this] { SetButtonActive(true); });
    }
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &RewardedAdWatchingControl::UpdateVisuals);
    AppManagers::Profiles().OnProfileLoaded.Add(this, &RewardedAdWatchingControl::HandleProfileChanged);
    AppManagers::Profiles().OnProfileMerged.Add(this, &RewardedAdWatchingControl::HandleProfileChanged);
    // Runs after all subscriptions, so a subclass hook finds the control already listening.
    OnInnerEnabled();
}

void RewardedAdWatchingControl::OnDisable() {
    AppCore::Network().OnChanged.RemoveAll(this);
    if (_watchAdButton) {
        _watchAdButton->OnStateChanged.RemoveAll(this);
        _watchAdButton->OnAdStarted.RemoveAll(this);
        _watchAdButton->OnWatchedAdFailure.RemoveAll(this);
        _watchAdButton->OnAdRequestFailure.RemoveAll(this);
        _watchAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdButton->OnAdAvailable.RemoveAll(this);
    }
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    OnInnerDisable();
}

void RewardedAdWatchingControl::Initialize(Shared<Tarnox::AdPlacementData> placement) {
    AdPlacementData = std::move(placement);
    if (!AdPlacementData) {
        // The null placement is already stored here, so a network change runs into this branch
        // again until a placement is given.
        SetVisualsActive(false);
        AppLegacyLoggers::Instance().Ads.Error("AdPlacementData null. This shouldn't happen, please, check game data!");
        return;
    }
    if (_watchAdButton)
        _watchAdButton->Initialize(AdPlacementData, _adRequestType);
    // Must follow the storing of the placement, from which the next reward is read.
    UpdateVisuals();
    // Offline the cap is not looked at, so a capped placement stays as it is;
    // `HandleNetworkChanged` runs `Initialize` again when the network changes. This method only
    // hides the visuals and never shows them.
    if (!AppCore::Network().IsAvailable())
        return;
    if (AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementData))
        SetVisualsActive(false);
}

Shared<RewardItemData> RewardedAdWatchingControl::GetNextVideoReward() {
    return AdPlacementData ? AppManagers::AdPlacements().GetNextVideoReward(*AdPlacementData) : nullptr;
}

void RewardedAdWatchingControl::UpdateVisuals() {
    // Replaced even by null. The widget then keeps its former data, while a video watched in that
    // state ends in the error of `WatchAdButton_OnWatchedAdSuccess`.
    Reward = GetNextVideoReward();
    if (Reward && _rewardVisuals)
        _rewardVisuals->SetData(*Reward);
}

// Reads the root's own active flag; a control without a root counts as inactive.
bool RewardedAdWatchingControl::VisualsActive() const {
    return _visualsRoot && _visualsRoot->ActiveSelf();
}

void RewardedAdWatchingControl::SetVisualsActive(bool active) {
    if (_visualsRoot)
        _visualsRoot->SetActive(active);
}

void RewardedAdWatchingControl::SetButtonActive(bool active) {
    if (_watchAdButton)
        _watchAdButton->Owner().SetActive(active);
}

void RewardedAdWatchingControl::SetRewardVisualsActive(bool active) {
    if (_rewardVisuals)
        _rewardVisuals->Owner().SetActive(active);
}

void RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    if (!Reward) {
        AppLegacyLoggers::Instance().Ads.Error("Something wrong happened while retrieving Ad reward");
        return;
    }
    // Set before the event, so listeners and the reward view both see the origin.
    Reward->RewardOrigin = RewardOrigin::RewardedVideo;
    // Listeners run before the view is queued, so whatever they do with the reward comes ahead of
    // its presentation.
    OnAdWatchedSuccess.Raise(Reward);
    if (const auto systems = SystemProvider::Instance())
        if (const auto views = systems->GetSystem<RewardViewSystem>())
            views->QueueRewardView(*Reward, RewardPlacement::Default);
}

VORN_REFLECT(RewardedAdWatchingControl, Component) {
    FIELDS(_adRequestType, _watchAdButton, _rewardVisuals, _visualsRoot);
    METHOD(Dismiss);
}

} // namespace VORN::Tarnox
