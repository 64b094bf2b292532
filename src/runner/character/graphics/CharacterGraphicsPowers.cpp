/*
 * Turns power events into what the runner shows: props, effects, animation overrides and run
 * speed. ListenToPowers ties the events to setters, and flags record which powers are running.
 * Jetpack and pogostick outrank the board and sneakers: they put away the look of those two but
 * leave their flags set, and ResumeGroundPowers reads the flags to bring one back.
 * ActivateHoverboard and DeactivateHoverboard change the board's state, while ShowHoverboard and
 * HideHoverboard change only its look.
 */
#include "runner/character/graphics/CharacterGraphicsController.h"

#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "runner/character/animation/AnimationOverrideSet.h"
#include "runner/character/animation/CharacterAnimationConfig.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/Hoverboard.h"
#include "runner/session/RunPowers.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {

using namespace CharacterAnimatorConstants;

void CharacterGraphicsController::ListenToPowers() {
    using Self = CharacterGraphicsController;
    const auto follow = [this](EventChannel& enabled, EventChannel& disabled, void (Self::*setState)(bool)) {
        // setState is copied into each listener, since they run after this call's parameters are
        // gone.
        enabled.AddListener(this, [this, setState] { (this->*setState)(true); });
        disabled.AddListener(this, [this, setState] { (this->*setState)(false); });
    };
    const CharacterAnimationConfig& config = *_animationConfig;
    follow(*config.MagnetEnabled, *config.MagnetDisabled, &Self::SetMagnetState);
    follow(*config.PogostickEnabled, *config.PogostickDisabled, &Self::SetPogostickState);
    // The start of the sneakers has its own handler, so they cannot go through follow.
    config.SuperSneakersEnabled->AddListener(this, [this] { HandleSneakersEnabled(); });
    config.SuperSneakersDisabled->AddListener(this, [this] { SetSuperSneakersState(false); });
    follow(*config.HoverboardEnabled, *config.HoverboardDisabled, &Self::SetHoverboardState);
    _events->OnFlightStarted.Add(this, [this] { SetJetpackState(true); });
    _events->OnFlightFinished.Add(this, [this] { SetJetpackState(false); });
    _scoreBoosterEvent->AddListener(this, &Self::HandleScoreBoosterActivated);
}

// Without an animator only the override is skipped; the setters still update their flags and
// props.
void CharacterGraphicsController::SetOverride(const AnimationOverrideSet& set, bool applied) {
    if (!_animator)
        return;
    if (applied)
        set.ApplyOverride(*_animator);
    else
        set.RemoveOverride(*_animator, _defaultAnimatorController);
}

void CharacterGraphicsController::SetMagnetState(bool on) {
    _magnetActive = on;
    _propsController->ShowMagnet(on);
    if (on)
        _effectsController->MoveCoinVFXToMagnet();
    else
        _effectsController->ResetCoinVFX();
    SetParameter(ParamBool_HasMagnet, on);
}

void CharacterGraphicsController::SetSuperSneakersState(bool on) {
    _superSneakersActive = on;
    // Comes before the board check, so the sneakers' override goes even when they end on a board.
    if (!on)
        SetOverride(_animationConfig->SuperSneakersOverride, false);
    // The board keeps its own look and run speed. The flag set above lets the sneakers show when
    // the board ends.
    if (_hoverboardActive)
        return;
    if (on)
        ShowSneakersAnimation();
    else
        MatchRunSpeed();
}

void CharacterGraphicsController::ShowSneakersAnimation() {
    // Their layer would cover the flight's; the landing shows them.
    if (_jetpackActive || _pogostickActive)
        return;
    SetOverride(_animationConfig->SuperSneakersOverride, true);
    SetRunSpeed(1);
}

void CharacterGraphicsController::SetPogostickState(bool on) {
    _pogostickActive = on;
    SetOverride(_animationConfig->PogostickOverride, on);
    _propsController->ShowPogostick(on);
    if (on)
        return SuspendGroundPowers();
    // ShowPogostick starts the effects itself but does not end them, so they are ended here.
    _effectsController->ShowPogostickEffects(false);
    ResumeGroundPowers();
}

void CharacterGraphicsController::SetJetpackState(bool on) {
    // Set first because HideHoverboard and ResumeGroundPowers read it: with the flag up, hiding
    // the board does not touch the flight's run speed of 1.
    _jetpackActive = on;
    SetOverride(_animationConfig->JetpackOverride, on);
    _propsController->ShowJetpack(on);
    if (!on) {
        // Has to precede the resuming, since a returning board or sneakers set the run speed to 1
        // and this would overwrite it.
        MatchRunSpeed();
        return ResumeGroundPowers();
    }
    SetGrind(false);
    LeaveTheAir();
    SetRunSpeed(1);
    SuspendGroundPowers();
}

// Leaves both power flags and the HasHoverboard parameter alone: the powers still run, and
// ResumeGroundPowers needs the flags.
void CharacterGraphicsController::SuspendGroundPowers() {
    if (_hoverboardActive)
        HideHoverboard();
    if (_superSneakersActive)
        SetOverride(_animationConfig->SuperSneakersOverride, false);
}

// Runs at the end of jetpack and pogostick alike, so it does nothing while the other one lasts.
// With both ground powers active the board wins, and the sneakers wait for the board to end.
void CharacterGraphicsController::ResumeGroundPowers() {
    if (!_isInPlayState->Value() || _jetpackActive || _pogostickActive)
        return;
    if (_hoverboardActive)
        ShowHoverboard(false);
    else if (_superSneakersActive)
        ShowSneakersAnimation();
}

void CharacterGraphicsController::SetHoverboardState(bool on) {
    if (!Owner().ActiveInHierarchy())
        return;
    if (on) {
        // A random board announces itself too, and brings its own model; taken for the main board, that would
        // come back when the random one ends, with no power to end it.
        const Ref<SystemProvider> systems = SystemProvider::Instance();
        if (const Ref<RunPowers> powers = systems ? systems->GetSystemOf<RunPowers>() : nullptr;
            powers && powers->IsRandomBoardActive())
            return;
        SetMainHoverboardAside();
        return ActivateHoverboard(_mainHoverboard, false);
    }

    // Asked before DeactivateHoverboard, which drops the random board. For example, a main board
    // set aside for a random one returns at the first disabled event; at the next one no random
    // board is active, so the flag is cleared.
    const bool mainBoardReturns = IsRandomBoardActive() && _restartDefaultHoverboard;
    DeactivateHoverboard();
    if (mainBoardReturns)
        return ActivateHoverboard(_mainHoverboard, false);
    _restartDefaultHoverboard = false;
    if (_superSneakersActive)
        ShowSneakersAnimation();
}

void CharacterGraphicsController::ShowRandomHoverboard(Shared<Hoverboard> board, const HoverboardLoader& loader) {
    if (!Owner().ActiveInHierarchy())
        return;
    SetMainHoverboardAside(); // First, since hiding a board destroys the random one.
    _propsController->SpawnRandomHoverboard(loader);
    _randomHoverboard = std::move(board);
    ActivateHoverboard(_randomHoverboard, true);
}

void CharacterGraphicsController::SetMainHoverboardAside() {
    if (!IsDefaultBoardActive())
        return;
    _restartDefaultHoverboard = true;
    DeactivateHoverboard();
}

void CharacterGraphicsController::ActivateHoverboard(Shared<Hoverboard> board, bool random) {
    _hoverboardActive = true;
    // Stored before showing, since ShowHoverboard takes the animation constraints from it.
    _currentHoverboard = std::move(board);
    SetParameter(ParamBool_HasHoverboard, true);
    ShowHoverboard(random);
}

void CharacterGraphicsController::DeactivateHoverboard() {
    _hoverboardActive = false;
    SetParameter(ParamBool_HasHoverboard, false);
    if (IsRandomBoardActive())
        _randomHoverboard = nullptr;
    _currentHoverboard = nullptr;
    HideHoverboard();
}

void CharacterGraphicsController::ShowHoverboard(bool random) {
    if (_animator && _currentHoverboard && _currentHoverboard->AnimationData)
        _currentHoverboard->AnimationData->UpdateAnimationConstraints(
            _animator->GetBehaviours<ConstrainedAnimationSelector>());
    SetOverride(_animationConfig->HoverboardOverride, true);
    _propsController->ShowHoverboard(random);
    SetRunSpeed(1);
    // Fires again when a board returns after a flight, as ResumeGroundPowers comes through here
    // too.
    SetTrigger(ParamTrigger_GetOnBoard);
}

void CharacterGraphicsController::HideHoverboard() {
    SetOverride(_animationConfig->HoverboardOverride, false);
    _propsController->HideHoverboard();
    SetParameter(ParamBool_SkipFall, false);
    SetGrind(false);
    // Sneakers and jetpack hold the run speed at 1, which matching would undo.
    if (!_superSneakersActive && !_jetpackActive)
        MatchRunSpeed();
}

void CharacterGraphicsController::HandleScoreBoosterActivated() {
    const int tier = _activePowerups->ScoreBoosterTier->Value();
    // A tier beyond the last counts as maxed too.
    const bool maxed = tier >= CharacterEffectsController::ScoreBoosterTiers;
    _effectsController->ShowScoreBoosterEffects(tier, maxed);
    if (maxed && _scoreBoosterMaxedEvent)
        _scoreBoosterMaxedEvent->Raise();
}

} // namespace VORN::Tarnox
