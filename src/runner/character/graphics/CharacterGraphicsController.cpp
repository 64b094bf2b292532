/*
 * Loads the selected outfit, fits the model with it, and resets animation, props and effects to
 * the home pose. ReloadCharacter starts a load; OnAssetsLoaded then applies the outfit, asks for
 * the board and announces the result two frames later. Animation goes through _animator, which is
 * null until an outfit is applied and while the graphics are disabled, so SetParameter drops calls
 * made then. The movement and power handlers share this state and are hooked up in OnCreate.
 */
#include "runner/character/graphics/CharacterGraphicsController.h"

#include "core/EngineLog.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/animation/CharacterAnimationEventTrigger.h"
#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/OutfitRunConfig.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/StumbleData.h"
#include "runner/character/animation/CharacterAnimationConfig.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/session/ActivePowerups.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

namespace {

void WarnNoGraphics(std::string_view operation) {
    EngineLog::Warning(fmt::format(
        "{} was called at a time where no animator or graphics were present, won't do anything", operation));
}

} // namespace

void CharacterGraphicsController::OnCreate() {
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &CharacterGraphicsController::SetTheme);
    ListenToMovement();
    ListenToPowers();
    _modelGraphics->OnAnimationEventTriggered.Add(_propsController.Get(),
                                                  &CharacterPropsController::OnAnimationEventTriggered);
    _modelGraphics->OnAnimationEventTriggered.Add(this, &CharacterGraphicsController::OnEventTriggered);

    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &CharacterGraphicsController::ReloadCharacter);
    // Both board events may bring a null board, and then the one already loaded stays.
    const auto reloadBoard = [this](const Shared<AvailableBoard>& board) {
        if (board)
            ReloadHoverboard(board->ID());
    };
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, reloadBoard);
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, reloadBoard);
}

void CharacterGraphicsController::ReloadCharacter() {
    // A notice still pending from the previous load would otherwise announce success while the new
    // load is under way.
    StopRoutine(_notifyLoadedRoutine);
    const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
    SetLoadingPurpose(OutfitVisualMode::Run, {OutfitVisualMode::Menu});
    Load(selected.Character, selected.Outfit);
}

void CharacterGraphicsController::OnAssetsLoaded(std::span<const Ref<OutfitBaseConfig>> outfits) {
    // One outfit is requested, so only the first is used; the list must not be empty.
    AssignCharacterOutfit(outfits.front());
    ReloadHoverboard(AppManagers::Boards().SelectedBoard());
    _notifyLoadedRoutine = StartRoutine(WaitAndNotifyLoaded());
}

// The wait covers the outfit only: the board's load was started just before and may still be
// running when listeners are told.
Routine CharacterGraphicsController::WaitAndNotifyLoaded() {
    co_await NextFrame{};
    co_await NextFrame{};
    OnLoadingDone.Raise(true);
}

void CharacterGraphicsController::ReloadHoverboard(const std::string& boardId) {
    // An active board is still hidden during a flight or a pogo ride, so _hoverboardActive alone
    // can't decide this.
    const auto keepReady = [this] {
        // A board that arrives in the middle of a ride stays in view.
        if (!_hoverboardActive || _jetpackActive || _pogostickActive)
            _propsController->HideHoverboard();
    };
    _propsController->LoadAndSpawnHoverboard(boardId, BoardPurpose::Run,
                                             AppManagers::Boards().GetBoardActiveUpgrades(boardId), {this, keepReady});
}

void CharacterGraphicsController::AssignCharacterOutfit(Ref<OutfitBaseConfig> outfit) {
    if (!outfit) {
        // Without an animator, later animation calls do nothing instead of driving the old outfit.
        _animator = nullptr;
        EngineLog::Warning("CharacterGraphicsController: No character outfit specified. Aborting");
        return;
    }
    // Disabled graphics count as dressed too, as their animator is only parked. After a null
    // outfit there is normally no animator, so the same outfit is applied afresh.
    if (outfit == _currentOutfitConfig && (_animator || _animatorWhenDisabled))
        return;

    _currentOutfitConfig = outfit;
    outfit->ApplyToCharacter(*_modelGraphics, true, true);
    if (_eyeFocusPoint)
        _modelGraphics->AssignEyeFocusPoint(_eyeFocusPoint);
    ReparentGraphics();
    PrepareAnimator();

    _propsController->CharacterAttachPoints = _modelGraphics->AttachPoints();
    _effectsController->CharacterAttachPoints = _modelGraphics->AttachPoints();
    // This has to precede OnReset, which shows the shadow again.
    _effectsController->HideAll();
    _propsController->CleanupCustomProps();
    OnReset();
}

// An outfit that isn't an OutfitRunConfig is accepted: it passes no run animator and leaves the
// triggers' events as they are.
void CharacterGraphicsController::PrepareAnimator() {
    const auto outfit = _currentOutfitConfig.As<OutfitRunConfig>();
    _animator = _modelGraphics->Animator();
    _modelGraphics->UseRunAnimations(outfit ? outfit->RunAnimator : nullptr);
    _defaultAnimatorController = _animator->Controller();
    for (ConstrainedAnimationSelector* selector : _animator->GetBehaviours<ConstrainedAnimationSelector>())
        selector->Reset(*_animator);
    _modelGraphics->InitializeAnimator();

    if (!outfit)
        return;
    for (CharacterAnimationEventTrigger* trigger : _animator->GetBehaviours<CharacterAnimationEventTrigger>()) {
        // Overrides from the previous outfit would otherwise remain wherever the new one has none
        // of its own.
        trigger->ResetToDefaultEvents();
        for (const CharacterAnimatorStateEvents& stateEvents : outfit->RunAnimatorStateEvents)
            trigger->OverrideEvents(stateEvents);
    }
}

void CharacterGraphicsController::OnReset() {
    if (!_currentOutfitConfig)
        return; // Nothing is shown yet, and the first outfit resets.
    InterruptGuardCatchAnimation();
    const auto outfit = _currentOutfitConfig.As<OutfitRunConfig>();
    _propsController->ShowSprayCan(true, outfit ? outfit->SprayCanTemplate : nullptr,
                                   outfit ? outfit->SprayCanAttachPoint : nullptr);
    _modelGraphics->EnableEyeAnimations();
    _effectsController->HideDizzyStars();
    _effectsController->ShowShadow();
    _effectsController->Reset();
    SetGrind(false);
    EndRoll();
    CenterModel();
    // This comes last because it clears each bool and trigger, and the Reset trigger that it sets
    // at its end must survive.
    ResetAnimator();
}

void CharacterGraphicsController::ResetAnimator() {
    if (!_animator)
        return;
    for (const AnimatorParameter& parameter : _animator->Parameters()) {
        // Floats and integers keep their values, which is why the run speed is put back to 1
        // separately below.
        if (parameter.Type == AnimatorParameterType::Trigger || parameter.Type == AnimatorParameterType::Bool)
            _animator->SetBool(parameter.Id, false);
    }
    SetRunSpeed(1);
    SetTrigger(CharacterAnimatorConstants::ParamTrigger_Reset);
}

void CharacterGraphicsController::PrepareForRun(Shared<Hoverboard> board) {
    // IsDefaultBoardActive compares with this very object, so another object describing the same
    // board doesn't count as the main one.
    _mainHoverboard = std::move(board);
    _effectsController->PrepareForRun();
}

// Nothing here waits for the transition; the caller has to time it by the returned length.
float CharacterGraphicsController::OnStartRunTransition() {
    SetTrigger(CharacterAnimatorConstants::ParamTrigger_RunStart);
    _effectsController->ShowShadow();
    _propsController->ShowSprayCan(false);
    _modelGraphics->DisableEyeAnimations();
    return _animationConfig->StartTransitionDuration;
}

void CharacterGraphicsController::SetTheme(Ref<ThemeConfig> theme) {
    _effectsController->SetTheme(theme);
}

void CharacterGraphicsController::ReparentGraphics() {
    Transform& model = _modelGraphics->GetTransform();
    model.SetParent(&GetTransform(), false);
    // The model returns to this object's origin and drops its own rotation, but keeps the scale it
    // had.
    model.SetLocal({}, {}, model.LocalScale());
}

void CharacterGraphicsController::DisableGraphics() {
    if (!_animator || !_modelGraphics)
        return WarnNoGraphics("DisableGraphics");
    // Parking the animator silences the animation calls and marks the graphics as disabled. A
    // second DisableGraphics finds no animator and only warns, so the parked one isn't overwritten
    // with null.
    _animatorWhenDisabled = std::exchange(_animator, nullptr);
    _modelGraphics->Owner().SetActive(false);
}

void CharacterGraphicsController::EnableGraphics() {
    if (!_animatorWhenDisabled || !_modelGraphics)
        return WarnNoGraphics("EnableGraphics");
    _modelGraphics->Owner().SetActive(true);
    _animator = std::exchange(_animatorWhenDisabled, nullptr);
}

void CharacterGraphicsController::CleanupCharacterGraphics() {
    // Cleared before the model goes, so that motor events arriving later don't reach its animator.
    _animator = nullptr;
    Destroy(&_modelGraphics->Owner());
}

// Bools and triggers travel through here as floats too: true becomes 1, false 0, and a trigger is
// always sent as 1.
void CharacterGraphicsController::SetParameter(AnimatorName parameter, float value) {
    if (_animator)
        _animator->SetFloat(parameter, value);
}

VORN_REFLECT(CharacterGraphicsController, BaseCharacterDisplay) {
    FIELDS(_modelGraphics, _mainCharacterSystem, _events, _motor, _stumble, _activePowerups, _isInPlayState);
    FIELDS(_reviveEventChannel, _headstartIncreasedEventChannel, _scoreBoosterEvent, _scoreBoosterMaxedEvent);
    FIELDS(_animationConfig, _propsController, _effectsController, _entityTypes, _eyeFocusPoint);
    FIELDS(_grindEffectSpeedThreshold, _movingTrainHitCameraDistance, _movingTrainHitMoveTime,
           _rollFinishedAnimationEvent);
    METHODS(DisableGraphics, EnableGraphics, HideLandEffects);
}

} // namespace VORN::Tarnox
