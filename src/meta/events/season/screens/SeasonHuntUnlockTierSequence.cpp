/*
 * Queues up to two animations, a new season's first scroll and a tier unlock, and plays them in
 * that order as one tween. Each Prepare method raises the input blocker and a queue flag;
 * PlayAnimations builds the tween from those flags, and EndSequence undoes the preparation. From
 * PrepareSequence until the end, the panel holds this object as the override for its rows' looks.
 * Rows that exist at the unlock step are reached by UnlockBuiltTiers and later ones by
 * HandleTierWidgetBuilt; both paths meet in UnlockTier.
 */
#include "meta/events/season/screens/SeasonHuntUnlockTierSequence.h"

#include "core/Reflect.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/screens/SeasonHuntPanel.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {

// The tier range is stored before the panel receives the override, so that a row asked about
// during that call already gets the new answer. _targetWidget is cleared because a row left from
// an earlier run would end the wait in ShowTargetDivider at once.
void SeasonHuntUnlockTierSequence::PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate) {
    _previousTier = previousTier;
    _targetTier = targetTier;
    _reachedTimeGate = reachedTimeGate;
    _targetWidget = nullptr;
    if (_panel)
        _panel->OverrideTierVisualStates(this);
    if (_inputBlocker)
        _inputBlocker->SetActive(true);
    _unlockQueued = true;
}

void SeasonHuntUnlockTierSequence::PrepareFirstTimeScroll() {
    if (_scrollSnapping)
        _scrollSnapping->SetScrollPos(0);
    if (_inputBlocker)
        _inputBlocker->SetActive(true);
    _firstTimeScrollQueued = true;
}

// The range is half open: with previous tier 3 and target 5, tiers 3 and 4 are overridden and tier
// 5 gets Default. For a tier in the range, a state that the hunt supplies for a repeating tier
// goes before Locked.
SeasonHuntTierVisualState SeasonHuntUnlockTierSequence::GetTierVisualStateOverride(int tierIndex) {
    if (!IsBeingUnlocked(tierIndex))
        return SeasonHuntTierVisualState::Default;
    const Shared<SeasonHunt> hunt = _panel ? _panel->Hunt() : nullptr;
    if (SeasonHuntTierVisualState state; hunt && hunt->TryGetVisualStateForRepeatingTier(tierIndex, state))
        return state;
    return SeasonHuntTierVisualState::Locked;
}

// Before the unlock step a new row needs nothing here, because UnlockBuiltTiers looks up the whole
// range when that step comes.
void SeasonHuntUnlockTierSequence::HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) {
    if (_unlockingTiers)
        UnlockTier(tierWidget);
}

void SeasonHuntUnlockTierSequence::PlayAnimations() {
    // A tween left from an earlier call would run its callbacks against the same flags, so it is
    // killed first.
    _running.Kill();
    Tween sequence = Tween::Sequence(*this).SetUnscaled();
    if (_firstTimeScrollQueued) {
        sequence = sequence.AppendDelay(_firstTimeScrollDelay);
        // Without a scroll list, a delay of the same length keeps the later steps at their times.
        if (_scrollSnapping)
            sequence = sequence.Append(_scrollSnapping->DOScroll(1, _firstTimeScrollDuration)
                                           .SetEase(Ease::Linear)
                                           .SetEase(_firstTimeScrollEase));
        else
            sequence = sequence.AppendDelay(_firstTimeScrollDuration);
        // The scroll ends the sequence itself when no unlock follows; otherwise the last callback
        // of the unlock timeline does it.
        sequence = sequence.AppendCallback([this] {
            _firstTimeScrollQueued = false;
            if (!_unlockQueued)
                EndSequence();
        });
    }
    if (_unlockQueued) {
        // The list first jumps back to the row before the old current tier. For previous tier 0
        // the index would be -1, so it is raised to 0.
        sequence = sequence.AppendCallback([this] {
            if (_panel)
                _panel->ScrollToTier(std::max(_previousTier - 1, 0), true);
        });
        sequence = sequence.Append(BuildUnlockTimeline());
    }
    _running = sequence;
}

// Callbacks sit at absolute offsets in the timeline. With every delay at its default of 0.5, the
// old divider hides at 0.5 s, the overlay shows at 1.0 s, the scroll, the unlocks and the new
// divider start at 1.5 s, and EndSequence runs at 2.0 s.
Tween SeasonHuntUnlockTierSequence::BuildUnlockTimeline() {
    const float overlayAt = _initialDelay + _tierUnlockedOverlayDelay;
    const float endAt = overlayAt + _showDividerDelay + _endDelay;
    return Tween::Sequence(*this)
        .SetUnscaled()
        .InsertCallback(_initialDelay,
                        [this] {
                            if (_panel)
                                if (const Ref<SeasonHuntTierWidget> widget = _panel->GetTierWidget(_previousTier))
                                    widget->PlayHideDividerAnimation();
                        })
        .InsertCallback(overlayAt,
                        [this] {
                            if (_tierUnlockedOverlay)
                                _tierUnlockedOverlay->SetActive(true);
                        })
        .InsertCallback(overlayAt + _scrollToTargetDelay,
                        [this] {
                            if (!_panel || !_scrollSnapping)
                                return;
                            if (const Ref<RectTransform> slot = _panel->GetTierWidgetSlotTransform(_targetTier - 1))
                                _scrollSnapping->ScrollToElement(*slot, _scrollToTargetDuration, _scrollToTargetEase);
                        })
        .InsertCallback(overlayAt + _unlockTiersDelay, [this] { UnlockBuiltTiers(); })
        .InsertCallback(overlayAt + _showDividerDelay,
                        [this] {
                            StopRoutine(_dividerRoutine);
                            _dividerRoutine = StartRoutine(ShowTargetDivider());
                        })
        .InsertCallback(endAt, [this] { EndSequence(); });
}

void SeasonHuntUnlockTierSequence::UnlockBuiltTiers() {
    // Flag and start time are set before the loop, since UnlockTier measures lateness from
    // _unlockStartedAt and rows built from now on come in through HandleTierWidgetBuilt.
    _unlockingTiers = true;
    _unlockStartedAt = Time::RealTime();
    if (!_panel)
        return;
    // The target is included, although it plays no unlock clip, so that UnlockTier can remember
    // its row for the divider.
    for (int index = _previousTier; index <= _targetTier; ++index)
        if (const Ref<SeasonHuntTierWidget> widget = _panel->GetTierWidget(index))
            UnlockTier(*widget);
}

void SeasonHuntUnlockTierSequence::UnlockTier(SeasonHuntTierWidget& tierWidget) {
    const Shared<SeasonHuntTier>& tier = tierWidget.Tier();
    if (!tier)
        return;
    if (tier->TierIndex == _targetTier) {
        _targetWidget = &tierWidget;
        return;
    }
    if (!IsBeingUnlocked(tier->TierIndex))
        return;
    tierWidget.PrepareForUnlockAnimation();
    // A row built during the animation keeps the tier's place in the order, counted from the unlock step.
    const float due = _singleTierUnlockDelay * static_cast<float>(tier->TierIndex - _previousTier + 1);
    // With a delay of 0.5 and previous tier 3, tier 4 is due 1.0 s after the unlock step. Its row
    // waits 0.25 s if built 0.75 s after that step, and 0 s if built 1.25 s after it.
    const float late = static_cast<float>(Time::RealTime() - _unlockStartedAt);
    tierWidget.PlayUnlockAnimation(std::max(0.0f, due - late), tier->IsClaimable);
}

// Waits frame by frame until the target's row exists, found either here or by UnlockTier. The wait
// has no limit of its own; EndSequence stops it through _dividerRoutine.
Routine SeasonHuntUnlockTierSequence::ShowTargetDivider() {
    // A row scrolled into view during the animation shows its divider as soon as it is built.
    while (!_targetWidget) {
        if (_panel)
            if (const Ref<SeasonHuntTierWidget> widget = _panel->GetTierWidget(_targetTier))
                _targetWidget = widget;
        if (!_targetWidget)
            co_await NextFrame{};
    }
    _targetWidget->PlayShowDividerAnimation(_reachedTimeGate);
}

// Serves both as the normal end and as an early stop. The queue flags fall before SequenceEnded is
// raised, so a listener already sees HasAnimationToPlay as false and may prepare a new run without
// having it cleared here.
void SeasonHuntUnlockTierSequence::EndSequence() {
    _unlockingTiers = _firstTimeScrollQueued = _unlockQueued = false;
    _running.Kill();
    StopRoutine(_dividerRoutine);
    _dividerRoutine = 0;
    if (_panel)
        _panel->OverrideTierVisualStates(nullptr);
    if (_inputBlocker)
        _inputBlocker->SetActive(false);
    if (_tierUnlockedOverlay)
        _tierUnlockedOverlay->SetActive(false);
    OnSequenceEnded();
}

// A sequence that was prepared but never played counts too; otherwise the input blocker and the
// panel's override would stay in place after the tab is disabled.
void SeasonHuntUnlockTierSequence::OnDisable() {
    if (_unlockQueued || _firstTimeScrollQueued || _running.IsActive())
        EndSequence();
}

// The tier range, the flags, the tween and the routine id are left out of the reflected fields, as
// they belong to a single run.
VORN_REFLECT(SeasonHuntUnlockTierSequence, Component) {
    FIELDS(_inputBlocker, _tierUnlockedOverlay, _panel, _scrollSnapping, _firstTimeScrollDelay,
           _firstTimeScrollDuration, _firstTimeScrollEase, _initialDelay, _tierUnlockedOverlayDelay,
           _scrollToTargetDelay, _unlockTiersDelay, _singleTierUnlockDelay, _showDividerDelay, _endDelay,
           _scrollToTargetDuration, _scrollToTargetEase);
}

} // namespace VORN::Tarnox
