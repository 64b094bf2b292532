/*
 * Offers coins for watching a video, and switches the button's visuals as the ad becomes ready,
 * loads or fails. `Initialize` works out the reward from the coins picked up in the run before the
 * base class sets up the placement; a watched ad raises that same reward. The last ad state and
 * the capped flag are remembered, so repeated calls change nothing.
 */
#include "runner/flow/screens/DoubleCoinsAdWatchingControl.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {

namespace {
// Lets the callers pass nodes that are not set.
void SetShown(const Ref<SceneObject>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}
} // namespace

void DoubleCoinsAdWatchingControl::Initialize(Shared<Tarnox::AdPlacementData> placement) {
    // Set before the base class is initialised, so the reward is in place for whatever that call
    // triggers.
    Reward = GetNextVideoReward();
    // Forgets the last state, so that whatever the button shows next is applied.
    OnAdButtonStateChanged(AdVisualState::Hidden);
    RewardedAdWatchingControl::Initialize(std::move(placement));
}

Shared<RewardItemData> DoubleCoinsAdWatchingControl::GetNextVideoReward() {
    const int pickedUp = AppManagers::CoreRunner().RunSessionData.Coins.Current.Value();
    // Keeps the offer between the two limits. With limits of 100 and 500, 40 coins picked up offer
    // 100, 250 offer 250, and 900 offer 500.
    const int offered = pickedUp < _minDoubleCoinsValueOffered ? _minDoubleCoinsValueOffered
                                                               : std::min(pickedUp, _maxDoubleCoinsValueOffered);
    UpdateCappedRewards(true);
    return New<RewardItemData>(RewardType::Currency, "Coins", offered, 1);
}

void DoubleCoinsAdWatchingControl::UpdateVisuals() {
    if (Reward && _numberOfCoinsButtonText)
        _numberOfCoinsButtonText->SetText("+" + std::to_string(Reward->Value));
}

void DoubleCoinsAdWatchingControl::UpdateCappedRewards(bool capped) {
    if (capped == _rewardCapped)
        return;
    // The two groups exclude each other: one is shown exactly when the other is hidden.
    _rewardCapped = capped;
    SetShown(_freeCoinsGroup, capped);
    SetShown(_doubleCoinsGroup, !capped);
}

void DoubleCoinsAdWatchingControl::OnAdButtonStateChanged(AdVisualState state) {
    // A repeated report of the same state must not start the animation again.
    if (state == _lastVisualState)
        return;
    _lastVisualState = state;
    switch (state) {
    case AdVisualState::Active:
        SetShown(_activeVisuals, true);
        SetShown(_loadingVisuals, false);
        SetShown(_failureVisuals, false);
        if (_animation)
            _animation->Play();
        break;
    // An ad that is not ready shows as loading, not as failed.
    case AdVisualState::Inactive:
        SetShown(_activeVisuals, false);
        SetShown(_loadingVisuals, true);
        SetShown(_failureVisuals, false);
        break;
    case AdVisualState::Failure:
        SetShown(_activeVisuals, false);
        SetShown(_loadingVisuals, false);
        SetShown(_failureVisuals, true);
        break;
    // Touches no node: what was shown stays until another state comes. Only the remembered state
    // changes, which `Initialize` makes use of.
    case AdVisualState::Hidden: break;
    }
}

void DoubleCoinsAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // Hands on the reward fixed in `Initialize`, so the player gets the amount the button showed,
    // even if the coin count has changed since.
    OnAdWatchedSuccess.Raise(Reward);
}

VORN_REFLECT(DoubleCoinsAdWatchingControl, RewardedAdWatchingControl) {
    FIELDS(_minDoubleCoinsValueOffered, _maxDoubleCoinsValueOffered, _activeVisuals, _loadingVisuals, _failureVisuals,
           _freeCoinsGroup, _numberOfCoinsButtonText, _doubleCoinsGroup, _animation);
}

} // namespace VORN::Tarnox
