/*
 * Runs one recycled row of the tier list. Populate stores the tier and panel, asks the panel for
 * the tier's state, and then shows the matching group of visuals and the rewards. Clips share one
 * Animation component, and unlock clips wait until the moving clip before them has ended. Taps are
 * handed to the panel, which decides what they do.
 */
#include "meta/events/season/screens/SeasonHuntTierWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/screens/ISeasonHuntPanel.h"
#include "meta/events/season/screens/SeasonHuntTierVisuals.h"
#include "records/AppManagers.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- A row -----------------------------------------------------------------------------------------------------------

void SeasonHuntTierWidget::OnCreate() {
    // Tooltips fall back to the row itself when the template names no anchor.
    if (!_tipAnchor)
        _tipAnchor = &GetRectTransform();
}

void SeasonHuntTierWidget::OnEnable() {
    if (_tierRewarsdButton)
        _tierRewarsdButton->OnClick.Add(this, &SeasonHuntTierWidget::OnMainRewardClicked);
}

// Undoes OnEnable, so enabling the row again does not add a second click handler. The unlock tween
// is killed so that a delayed unlock does not start on a disabled row.
void SeasonHuntTierWidget::OnDisable() {
    if (_animation)
        _animation->Stop();
    _unlockTween.Kill();
    if (_tierRewarsdButton)
        _tierRewarsdButton->OnClick.RemoveAll(this);
}

Transform& SeasonHuntTierWidget::TipAnchor() const {
    if (_tipAnchor)
        return *_tipAnchor;
    // Reached only while _tipAnchor is unset, such as before OnCreate has filled it in.
    return _tierRewards ? _tierRewards->GetTransform() : GetTransform();
}

void SeasonHuntTierWidget::CleanupElement() {
    UIRecycleScrollingElement::CleanupElement();
    if (_tierRewards)
        _tierRewards->Cleanup();
}

void SeasonHuntTierWidget::Populate(Shared<SeasonHuntTier> tier, ISeasonHuntPanel* panel, Ref<Camera> renderCamera,
                                    Ref<Transform> renderModelRoot) {
    // Both are stored before the null check, so a row given no tier also ignores reward taps. They
    // must be set before SetTierState, which asks the panel for the state, and before the delayed
    // refresh, which reads _tier.
    _tier = std::move(tier);
    _panel = panel;
    if (!_tier || !_panel)
        return;
    // Each row's rewards go by their tier, so that a script can tap them.
    if (_tierRewarsdButton)
        _tierRewarsdButton->Owner().SetName(fmt::format("SeasonTier{}", _tier->TierIndex));
    const bool current = _panel->IsTierDisplayedAsCurrent(_tier->TierIndex);
    for (const Ref<SceneObject>& element : _currentTierElements)
        if (element)
            element->SetActive(current);
    SetTierState(*_tier);
    SetupMainReward(*_tier, std::move(renderCamera), std::move(renderModelRoot));
}

void SeasonHuntTierWidget::SetTierState(const SeasonHuntTier& tier) {
    const SeasonHuntTierVisualState old = _state;
    _state = _panel ? _panel->GetTierVisualState(tier.TierIndex) : SeasonHuntTierVisualState::Default;
    // Drops a refresh still waiting from an earlier call, so at most one is pending.
    StopRoutine(_refreshRoutine);
    _refreshRoutine = 0;
    if (old == SeasonHuntTierVisualState::Claimable || _state == SeasonHuntTierVisualState::Claimable)
        _refreshRoutine = StartRoutine(RefreshLater(ClaimableSwitchDelay));
    else
        RefreshVisualState(tier);
}

Routine SeasonHuntTierWidget::RefreshLater(float delay) {
    co_await WaitRealSeconds{delay};
    // Reads the tier and state after the wait, so the look follows whatever the row holds by then.
    if (_tier)
        RefreshVisualState(*_tier);
}

// Hides every group before showing one, so an object listed in several groups ends up visible if
// the chosen group has it. A state with no group leaves them all hidden.
void SeasonHuntTierWidget::RefreshVisualState(const SeasonHuntTier& tier) {
    for (const SeasonHuntTierVisuals& visuals : _tierVisuals)
        visuals.SetActive(false);
    // With two groups for one state the later one wins.
    const auto shown = std::ranges::find(_tierVisuals | std::views::reverse, _state, &SeasonHuntTierVisuals::State);
    if (shown != (_tierVisuals | std::views::reverse).end()) {
        shown->SetActive(true);
        shown->UpdateLabel(tier);
    }
    // Poses the row afresh, since an earlier clip may have left its objects changed.
    PlayClip(_resetClip);
}

void SeasonHuntTierWidget::SetupMainReward(const SeasonHuntTier& tier, Ref<Camera> renderCamera,
                                           Ref<Transform> renderModelRoot) {
    if (!_tierRewards)
        return;
    const bool claimed = tier.IsMainRewardClaimed();
    // A claimed reward loses its special decoration.
    const bool decorated = !claimed && tier.HasSpecialVisuals();
    _tierRewards->SetData(AppManagers::SeasonHunt().GetDisplayedTierRewards(tier.TierIndex), claimed, decorated,
                          std::move(renderCamera), std::move(renderModelRoot));
}

// Clips are registered under their names on first use, so two different clips on one row need
// different names. Without an animation or a clip nothing happens.
void SeasonHuntTierWidget::PlayClip(const Shared<AnimationClip>& clip) {
    if (!_animation || !clip)
        return;
    if (!_animation->State(clip->Name()))
        _animation->AddClip(clip, clip->Name());
    _animation->Play(clip->Name());
}

// The clip is taken by value because the coroutine can outlive the caller's argument while it
// waits.
Routine SeasonHuntTierWidget::PlayAfterCurrent(Shared<AnimationClip> clip) {
    // The reset only poses the row; the clips that move it play to their end first.
    const auto busy = [this] {
        if (!_animation)
            return false;
        // Without a reset clip, any enabled state counts as busy.
        for (const AnimationState& state : _animation->States())
            if (state.Enabled && (!_resetClip || state.Clip != _resetClip))
                return true;
        return false;
    };
    if (busy())
        co_await WaitFor{[busy] { return !busy(); }};
    PlayClip(clip);
}

void SeasonHuntTierWidget::PlayShowDividerAnimation(bool timeGated) {
    // A time-gated divider without a clip of its own uses the plain one.
    PlayClip(timeGated && _showDividerTimeGatedClip ? _showDividerTimeGatedClip : _showDividerClip);
}

void SeasonHuntTierWidget::PlayHideDividerAnimation() {
    PlayClip(_hideDividerClip);
}

// RefreshVisualState labels only the group it shows. The groups an unlock can pass between are
// labelled here beforehand, so none appears with the index of a tier the row held earlier.
void SeasonHuntTierWidget::PrepareForUnlockAnimation() {
    if (!_tier)
        return;
    using enum SeasonHuntTierVisualState;
    for (const SeasonHuntTierVisuals& visuals : _tierVisuals)
        if (visuals.State == Locked || visuals.State == Claimable || visuals.State == Unlocked)
            visuals.UpdateLabel(*_tier);
}

// The delay is a minimum: with 0.5 seconds, a clip that ends at 0.8 holds the unlock back until
// then, while one that ends at 0.3 does not. Unscaled time keeps the delay independent of the
// game's time scale.
void SeasonHuntTierWidget::PlayUnlockAnimation(float delay, bool becomeClaimable) {
    // A repeated request replaces the waiting one, so only the latest starts.
    _unlockTween.Kill();
    _unlockTween = Tween::Delay(*this, delay, [this, becomeClaimable] {
                       if (becomeClaimable)
                           PlayUnlockClaimable();
                       else
                           PlayUnlock();
                   }).SetUnscaled();
}

void SeasonHuntTierWidget::PlayUnlock() {
    StartRoutine(PlayAfterCurrent(_unlockClip));
}

void SeasonHuntTierWidget::PlayUnlockClaimable() {
    StartRoutine(PlayAfterCurrent(_unlockClaimableClip));
}

// Taps on a claimed reward are dropped here. Every other state, locked ones included, goes to the
// panel, which can answer with a claim or a hint.
void SeasonHuntTierWidget::OnMainRewardClicked() {
    if (!_tier || !_panel || _tier->IsMainRewardClaimed())
        return;
    _panel->HandleTryClaimReward(*this);
}

// Passes no tier, since the panel itself works out which one to skip.
void SeasonHuntTierWidget::OnSkipTierClicked() {
    if (_panel)
        _panel->HandleTrySkipTier();
}

VORN_ENUM(SeasonHuntTierVisualState, Default, Claimable, Unlocked, Claimed, Locked, TimeGated, ClaimableBlocked);
VORN_REFLECT(SeasonHuntTierWidget, UIRecycleScrollingElement) {
    FIELDS(_tierVisuals, _tipAnchor, _tierRewards, _tierRewarsdButton, _animation, _resetClip, _hideDividerClip,
           _showDividerClip, _showDividerTimeGatedClip, _unlockClip, _unlockClaimableClip, _currentTierElements);
    // Registered by name so that templates can bind buttons to them.
    METHODS(OnMainRewardClicked, OnSkipTierClicked);
}

} // namespace VORN::Tarnox
