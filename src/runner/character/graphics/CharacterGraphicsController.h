#pragma once

#include "engine/animation/Tween.h"
#include "meta/crew/display/BaseCharacterDisplay.h"

namespace VORN {
class BoolVariable;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

class ActivePowerups;
class AnimationOverrideSet;
class CharacterAnimationConfig;
class CharacterEffectsController;
class CharacterMotor;
class CharacterMotorEvents;
class CharacterPropsController;
class CharacterStumble;
class EntityTypeReference;
class HoverboardLoader;
class MainCharacterSystem;
class ThemeConfig;
struct DeathCause;
struct Hoverboard;
struct StumbleData;

/// The runner as the player sees it. Dresses the model in the selected outfit, keeps the selected board ready, and
/// turns what the motor and the powers report into animation, props and effects. Before the first load, and while the
/// graphics are disabled, there is no animator to drive; props and effects go on.
///
/// CharacterGraphicsMovement.cpp and CharacterGraphicsPowers.cpp hold the two families of handlers.
class CharacterGraphicsController final : public BaseCharacterDisplay {
public:
    Ref<CharacterGraphics> ModelGraphics() const { return _modelGraphics; }
    Ref<CharacterEffectsController> EffectsController() const { return _effectsController; }
    Ref<CharacterPropsController> PropsController() const { return _propsController; }

    /// Loads the selected character and board; `OnLoadingDone` follows.
    void ReloadCharacter();
    /// Back to the pose of the home screen.
    void OnReset();
    /// `board` is the one that the player would ride.
    void PrepareForRun(Shared<Hoverboard> board);
    /// Starts the transition into the run and gives its length in seconds.
    float OnStartRunTransition();
    void SetTheme(Ref<ThemeConfig> theme);

    /// Takes the model back, after somebody has moved it elsewhere.
    void ReparentGraphics();
    void DisableGraphics();
    void EnableGraphics();
    void CleanupCharacterGraphics();

    // Movement.
    bool IsRolling() const { return _isRolling; }
    bool LandedOnGround() const;
    bool LandedOnTrain() const;
    void SetRunSpeed(float speed);
    void SetGrind(bool show);
    void HideLandEffects() { SetGrind(false); }
    /// A death without a catch, from which the runner gets up after that many seconds.
    void ShowFakeTutorialDeath(const DeathCause& cause, float fakeReviveDelay);
    void InterruptGuardCatchAnimation();
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType);

    // Powers.
    bool MagnetActive() const { return _magnetActive; }
    bool SuperSneakersActive() const { return _superSneakersActive; }
    bool PogostickActive() const { return _pogostickActive; }
    bool JetpackActive() const { return _jetpackActive; }
    /// Also while a flight hides the board.
    bool HoverboardActive() const { return _hoverboardActive; }
    const Shared<Hoverboard>& CurrentHoverboard() const { return _currentHoverboard; }
    bool IsDefaultBoardActive() const { return _currentHoverboard && _currentHoverboard == _mainHoverboard; }
    bool IsRandomBoardActive() const { return _currentHoverboard && _currentHoverboard == _randomHoverboard; }
    /// If it interrupts the main board, that comes back afterwards.
    void ShowRandomHoverboard(Shared<Hoverboard> board, const HoverboardLoader& loader);

    bool StopLaneChangingAnimation = false;
    Event<bool> OnLoadingDone; ///< With whether the load succeeded.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnAssetsLoaded(std::span<const Ref<OutfitBaseConfig>> outfits) override;
    void OnAssetsFailed() override { OnLoadingDone.Raise(false); }
    Routine WaitAndNotifyLoaded();
    void AssignCharacterOutfit(Ref<OutfitBaseConfig> outfit);
    void PrepareAnimator();
    void ResetAnimator();
    void ReloadHoverboard(const std::string& boardId);
    void SetTrigger(AnimatorName trigger) { SetParameter(trigger, 1); }
    void SetParameter(AnimatorName parameter, float value);

    void ListenToMovement();
    void OnLaneChanged(int direction);
    void OnJump();
    void OnFallStarted();
    void OnLand();
    void OnDive();
    void OnRoll();
    void EndRoll();
    void OnStumble(const DeathCause& cause);
    void OnDeath(const DeathCause& cause);
    void OnRevive();
    void OnHeadstartIncreased();
    void MatchRunSpeed();
    void LeaveTheAir();
    void SetStumbleParameters(const StumbleData& data);
    void PlayDeath(const DeathCause& cause);
    void CenterModel();
    void SetGuardCatchWeight(float weight, float smoothTime);
    Routine GuardCatchRoutine(float delay);
    Routine SetForceRunDelayed(float delay);

    void ListenToPowers();
    void SetOverride(const AnimationOverrideSet& set, bool applied);
    void SetMagnetState(bool on);
    void SetSuperSneakersState(bool on);
    void HandleSneakersEnabled() { SetSuperSneakersState(true); }
    void ShowSneakersAnimation();
    void SetPogostickState(bool on);
    void SetJetpackState(bool on);
    /// While the runner is in the air by a power, board and sneakers wait.
    void SuspendGroundPowers();
    void ResumeGroundPowers();
    void SetHoverboardState(bool on);
    void SetMainHoverboardAside();
    void ActivateHoverboard(Shared<Hoverboard> board, bool random);
    void DeactivateHoverboard();
    void ShowHoverboard(bool random);
    void HideHoverboard();
    void HandleScoreBoosterActivated();

    Ref<CharacterGraphics> _modelGraphics;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    Ref<CharacterMotorEvents> _events;
    Ref<CharacterMotor> _motor;
    Ref<CharacterStumble> _stumble;
    Ref<ActivePowerups> _activePowerups;
    Ref<EventChannel> _reviveEventChannel;
    Ref<EventChannel> _headstartIncreasedEventChannel;
    Ref<BoolVariable> _isInPlayState;
    Ref<CharacterAnimationConfig> _animationConfig;
    Ref<CharacterPropsController> _propsController;
    Ref<CharacterEffectsController> _effectsController;
    Ref<EntityTypeReference> _entityTypes;
    Ref<Transform> _eyeFocusPoint;
    float _grindEffectSpeedThreshold = 20;    ///< A board must land faster than this to strike sparks.
    float _movingTrainHitCameraDistance = 32; ///< A train throws the runner to this far before the camera,
    float _movingTrainHitMoveTime = 0.5f;     ///< in this many seconds.
    Ref<EventChannel> _scoreBoosterEvent;
    Ref<EventChannel> _scoreBoosterMaxedEvent;
    Ref<CharacterAnimationEventType> _rollFinishedAnimationEvent;

    Ref<OutfitBaseConfig> _currentOutfitConfig;
    Ref<Animator> _animator;
    Ref<Animator> _animatorWhenDisabled;
    Shared<AnimatorController> _defaultAnimatorController;
    RoutineId _delayedGuardCatch = 0;
    RoutineId _notifyLoadedRoutine = 0;
    Tween _trainThrow;

    Shared<Hoverboard> _currentHoverboard;
    Shared<Hoverboard> _mainHoverboard;
    Shared<Hoverboard> _randomHoverboard;
    bool _restartDefaultHoverboard = false;
    bool _isRolling = false;
    bool _magnetActive = false;
    bool _superSneakersActive = false;
    bool _pogostickActive = false;
    bool _jetpackActive = false;
    bool _hoverboardActive = false;
};

} // namespace VORN::Tarnox
