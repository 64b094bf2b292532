#pragma once

#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/session/RunTutorial.h"
#include "services/analytics/events/FTUEStepEvent.h"

namespace VORN::Tarnox {

class CameraConfig;
class MainCharacterSystem;
class TutorialArrow;

enum class TutorialStep { Started = -1, AllowHoverboard, FinalNudge, Completed };

/// Guides a new player's first run, as the triggers along its section tell it to: shows arrows, books the steps, and
/// turns each crash into a rewind to the last checkpoint.
class TutorialSystem final : public RunTutorial {
public:
    /// The scene's tutorial, or null before the systems are up.
    static Ref<TutorialSystem> Find();

    void Initialize() override;
    void Cleanup() override;

    // Without a profile there is no tutorial.
    bool IsRunTutorialActive() const override;
    bool ShouldShowFinalHoverboardNudge() const;
    bool ShowTutorialUI() const { return IsRunTutorialActive() || ShouldShowFinalHoverboardNudge(); }
    /// Once the lesson has begun, and ever after.
    bool HoverboardAllowed() const override;

    void StepCompleted(TutorialStep step);
    void AllowHoverboard();
    void HoverboardEnabledOrFinalNudgeShown();
    void CompleteRunTutorial();

    void PlayerReachedCheckpoint(Ref<Transform> checkpoint);
    void SetDeathCause(const DeathCause& cause) override { _lastDeathCause = cause; }
    void RewindToLastCheckpoint() override;
    /// Once a frame while the runner is being moved.
    void UpdateRewind();

    // Nothing during a rewind.
    void ShowUpArrow() { ShowArrow(0); }
    void ShowDownArrow() { ShowArrow(180); }
    void ShowLeftArrow() { ShowArrow(-90); }
    void ShowRightArrow() { ShowArrow(90); }
    /// Degrees from up; -90 is left.
    void ShowArrow(float rotation);

    Event<> TutorialCompleted;

private:
    VORN_REFLECTED;
    void HandleHoverboardUsed();
    void RewindDone();
    void Trace(std::string_view message) const;

    Ref<EventChannel> _playerMovedEvent;
    Ref<EventChannel> _playerMovedEndEvent;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    // Seconds: the runner drops to the ground, lies there until the delay is over, and is carried back.
    float _fakeFallTime = 0.2f;
    float _fakeReviveDelay = 1;
    float _rewindTime = 2;
    float _fallHeightTarget = 0.2f;
    Ref<TutorialArrow> _arrowTemplate;
    Ref<EventChannel> _arrowUpEvent;
    Ref<EventChannel> _arrowDownEvent;
    Ref<EventChannel> _arrowLeftEvent;
    Ref<EventChannel> _arrowRightEvent;
    Ref<EventChannel> _hoverboardEnabled;
    Ref<CameraConfig> _rewindCameraConfig;
    bool _debug = false;

    Ref<Transform> _lastCheckpoint;
    Ref<TutorialArrow> _arrow; ///< Made on first use.
    DeathCause _lastDeathCause;
    bool _rewinding = false;
    float _time = 0;           ///< Since the crash.
    Vec3 _stumblePos{0};       ///< Where the crash was.
    Vec3 _stumbleGroundPos{0}; ///< The same, at the height that the runner falls to.
    Vec3 _fallVelocity{0};
    FTUEStepEvent _hoverboardFTUEEvent;
};

} // namespace VORN::Tarnox
