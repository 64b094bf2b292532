#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "meta/events/season/screens/ITierVisualOverride.h"
#include "meta/events/season/screens/SeasonHuntTierWidget.h"

namespace VORN::Tarnox {

class ScrollListSnapping;
class SeasonHuntPanel;

/// Plays, on the season tab, the unlock of the tiers won since the player last looked, and a new season's first
/// scroll. While it is prepared or playing it overrides the rows' looks (the new tiers still look locked and the old
/// current tier still looks current until each tier's clip plays) and blocks input. Owned by the tab's template;
/// times are seconds of real time. Main thread only.
class SeasonHuntUnlockTierSequence final : public Component, public ITierVisualOverride {
public:
    void PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate);
    void PrepareFirstTimeScroll();
    bool HasAnimationToPlay() const { return _firstTimeScrollQueued || _unlockQueued; }
    void PlayAnimations();
    void EndSequence();

    SeasonHuntTierVisualState GetTierVisualStateOverride(int tierIndex) override;
    bool IsTierDisplayedAsCurrent(int tierIndex) override { return tierIndex == _previousTier; }
    void HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) override;
    bool IsBeingUnlocked(int tierIndex) const { return tierIndex >= _previousTier && tierIndex < _targetTier; }
    bool IsRunning() const { return _running.IsActive() || HasAnimationToPlay(); }

    Event<> SequenceEnded;
    const Ref<SceneObject>& TierUnlockedOverlay() const { return _tierUnlockedOverlay; }

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void OnSequenceEnded() { SequenceEnded.Raise(); }
    Tween BuildUnlockTimeline();
    void UnlockTier(SeasonHuntTierWidget& tierWidget);
    void UnlockBuiltTiers();
    Routine ShowTargetDivider();

    Ref<SceneObject> _inputBlocker; ///< May be unset.
    Ref<SceneObject> _tierUnlockedOverlay;
    Ref<SeasonHuntPanel> _panel;
    Ref<ScrollListSnapping> _scrollSnapping;
    float _firstTimeScrollDelay = 0.5f;
    float _firstTimeScrollDuration = 2;
    AnimationCurve _firstTimeScrollEase; ///< Linear when empty.
    float _initialDelay = 0.5f;
    float _tierUnlockedOverlayDelay = 0.5f;
    float _scrollToTargetDelay = 0.5f;
    float _unlockTiersDelay = 0.5f;
    float _singleTierUnlockDelay = 0.5f; ///< Between the clips of two tiers in a row.
    float _showDividerDelay = 0.5f;
    float _endDelay = 0.5f;
    float _scrollToTargetDuration = 0.5f;
    AnimationCurve _scrollToTargetEase; ///< Linear when empty.

    Tween _running;
    int _previousTier = 0;
    int _targetTier = 0;
    bool _reachedTimeGate = false;
    bool _unlockingTiers = false;
    bool _firstTimeScrollQueued = false;
    bool _unlockQueued = false;
    Ref<SeasonHuntTierWidget> _targetWidget;
    RoutineId _dividerRoutine = 0;
    double _unlockStartedAt = 0; ///< Real seconds.
};

} // namespace VORN::Tarnox
