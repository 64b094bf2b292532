#pragma once

#include "engine/animation/Tween.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/world/effects/SmoothFloat.h"

namespace VORN::Tarnox {

class CharacterMotor;
class GuardAndDogGraphics;
class MainCharacterSystem;
class ThemeConfig;

/// The chaser: a guard and his dog, who collide with nothing. They copy the runner's moves a moment later, close in on
/// a stumble, drop out of sight when the runner recovers, and make the catch.
class GuardAndDogBehaviour final : public Component {
public:
    /// For the home screen.
    void ResetWorldPosition();
    void EnterRunSetup();
    void ReviveReset();
    /// Once a frame while a run is entered, played or rewound.
    void UpdateMovement();
    void WorldReposition(float amount);

    bool IsGliderAbilityActive = false;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Start() override;

    CharacterMotor& Motor() const;
    CharacterStumble& Stumble() const;
    /// Seconds until the chaser is where the runner is now.
    float ReactionDelay() const;
    bool IsInAir() const { return _guardY > _followY.Value; }

    void ResetGuardAndDogPosition(float distance);
    Tween TweenDistance(float wanted, float seconds);
    void FallBack(float seconds);
    void StopTweens();
    void CatchUp(float duration);
    void RunIntoTrain();
    Routine DelayedJump();
    Routine DelayedDive();

    void HandleLaneChange(int direction);
    void HandleJump();
    void HandleDive();
    void HandleLand();
    void HandleFlight();
    void HandleStumble(const DeathCause& cause);
    void HandleStumbleRecovered() { FallBack(_catchupResetTime); }
    void HandleOnKilled(const DeathCause& cause);
    void HandleRewind();
    void HandleThemeLoaded(Ref<ThemeConfig> themeConfig);

    // Distances are behind the runner; times are seconds.
    float _minDistance = 10;
    float _maxDistance = 30;
    float _catchupTime = 0.7f;
    float _catchupResetTime = 1.5f;
    float _laneChangeSmoothTime = 0.1f;
    float _groundHeightSmoothTime = 0.3f;
    float _relativeGuardJumpHeight = 0.7f; ///< A share of the runner's.
    float _dogTrainFlyDelay = 0.2f;
    float _guardTrainFlyDelay = 0.8f;
    float _movingTrainHitCameraDistance = 32; ///< Ahead of the camera.
    float _trainHitCatchupTime = 0.2f;
    Ref<EntityType> _movingTrainType;
    float _characterFlyFallback = 0.2f;
    float _guardTutorialFallbackDistance = 65;
    float _deathRaycastDistance = 100;
    Ref<EventChannel> _playGuardProximityAudio;
    bool _debug = false;
    Ref<GuardAndDogGraphics> _guardAndDogGraphics;

    SmoothFloat _followX;
    SmoothFloat _followY; ///< The ground under the chaser.
    float _guardY = 0;
    float _jumpVelocity = 0;
    float _currentDistanceToCharacter = 0;
    bool _killed = false;
    Tween _currentTween;
    Tween _sequence;
    Vec3 _guardOriginalLocalPosition;
    Vec3 _dogOriginalLocalPosition;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    Ref<RunTutorial> _tutorialSystem;
};

} // namespace VORN::Tarnox
