/*
 * Runs the tutorial's progress, its swipe arrows and the rewind after a crash. Steps and board use
 * are written to the profile's tutorial model, which the queries read back. RewindToLastCheckpoint
 * only sets a rewind up; UpdateRewind must then run each frame to move the runner, and RewindDone
 * gives control back. The _rewinding flag links the three and also keeps arrows away meanwhile.
 */
#include "runner/flow/tutorial/TutorialSystem.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/run/TutorialModel.h"
#include "records/time/AppTime.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraConfig.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/RunningState.h"
#include "runner/flow/tutorial/TutorialArrow.h"
#include "runner/session/TimeScaleController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/attribution/UserAttributionManager.h"
#include "services/analytics/events/FTUEStepEvent.h"

namespace VORN::Tarnox {
namespace {

/// Seconds in which the forced board lesson's slow motion returns to full speed.
constexpr float SpeedUpTime = 2;

/// Empty without a profile.
Shared<TutorialModel> Model() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Tutorial : nullptr;
}

} // namespace

// Gives null instead of failing when there is no system provider, so scene components can call it
// at any time and test the result.
Ref<TutorialSystem> TutorialSystem::Find() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystem<TutorialSystem>() : nullptr;
}

void TutorialSystem::Initialize() {
    _arrowUpEvent->AddListener(this, &TutorialSystem::ShowUpArrow);
    _arrowDownEvent->AddListener(this, &TutorialSystem::ShowDownArrow);
    _arrowLeftEvent->AddListener(this, &TutorialSystem::ShowLeftArrow);
    _arrowRightEvent->AddListener(this, &TutorialSystem::ShowRightArrow);
    _hoverboardEnabled->AddListener(this, &TutorialSystem::HandleHoverboardUsed);
}

void TutorialSystem::Cleanup() {
    for (const Ref<EventChannel>& channel :
         {_arrowUpEvent, _arrowDownEvent, _arrowLeftEvent, _arrowRightEvent, _hoverboardEnabled})
        channel->RemoveListeners(this);
    // A rewind under way is dropped: UpdateRewind does nothing more, and arrows are no longer held
    // back.
    _rewinding = false;
}

bool TutorialSystem::IsRunTutorialActive() const {
    // Without a profile the tutorial counts as not active.
    return Model() && !Model()->RunTutorialCompleted;
}

bool TutorialSystem::ShouldShowFinalHoverboardNudge() const {
    return Model() && !Model()->FinalHoverboardNudgeShown;
}

bool TutorialSystem::HoverboardAllowed() const {
    // The model is read only while the tutorial is active, which implies that there is one.
    // Without a profile boards are therefore allowed.
    return !IsRunTutorialActive() || Model()->HoverboardAllowed;
}

void TutorialSystem::StepCompleted(TutorialStep step) {
    switch (step) {
    case TutorialStep::Started: return UserAttribution::UserAttributionManager::Instance().TrackTutorialStart();
    case TutorialStep::AllowHoverboard: return AllowHoverboard();
    case TutorialStep::FinalNudge: return HoverboardEnabledOrFinalNudgeShown();
    case TutorialStep::Completed: return CompleteRunTutorial();
    }
    // Each case returns, so only a value outside the enumeration gets here.
    throw ArgumentException("step");
}

void TutorialSystem::AllowHoverboard() {
    Trace("AllowHoverboards");
    // Needs a loaded profile, as does CompleteRunTutorial.
    Model()->SetHoverboardAllowed(true);
}

void TutorialSystem::HandleHoverboardUsed() {
    // Boards used while the lesson's hand is not showing are left out of the analytics, but still
    // count for the nudge below.
    if (IsShowingHoverboardTutorialUI)
        AppManagers::Analytics().LogEvent(_hoverboardFTUEEvent.Configure(FTUEStep::UseHoverboard));
    HoverboardEnabledOrFinalNudgeShown();
}

void TutorialSystem::HoverboardEnabledOrFinalNudgeShown() {
    // With forced interaction, each board use or final nudge brings the time scale back to 1, even
    // when the nudge has been recorded before.
    if (GameDataManager::Instance().General()->ForceTutorialHoverboardInteraction)
        TimeScaleController::StartScaling(1, SpeedUpTime);
    // True at most until the nudge is first recorded, and false without a profile, so the model is
    // there to write to.
    if (ShouldShowFinalHoverboardNudge())
        Model()->SetFinalHoverboardNudgeShown(true);
}

void TutorialSystem::CompleteRunTutorial() {
    Trace("CompleteRunTutorial");
    UserAttribution::UserAttributionManager::Instance().TrackTutorialEnd();
    // Marked before the event is raised, so listeners that ask already find the tutorial inactive
    // and boards allowed.
    Model()->MarkTutorialAsCompleted(AppCore::Time().ClientTime());
    TutorialCompleted.Raise();
}

void TutorialSystem::PlayerReachedCheckpoint(Ref<Transform> checkpoint) {
    if (const Vec3 at = checkpoint->Position(); _debug)
        Trace(Format("Player reached checkpoing at ({0}, {1}, {2})", at.x, at.y, at.z));
    // Keeps the transform, not a copy of its position: the rewind reads where the checkpoint
    // stands at that moment. A later checkpoint replaces an earlier one.
    _lastCheckpoint = checkpoint;
}

// Needs a checkpoint to have been reached, since UpdateRewind reads its position. The moved event
// raised here is matched by the end event in RewindDone.
void TutorialSystem::RewindToLastCheckpoint() {
    const Ref<CharacterInfo> runner = _mainCharacterSystem->MainCharacter();
    _rewinding = true;
    _playerMovedEvent->Raise();
    runner->Motor()->ResetMotor(true);

    _time = 0;
    _stumblePos = runner->GetTransform().Position();
    // Straight below the crash: from (1, 3, 40) with a target height of 0 the runner falls to (1,
    // 0, 40).
    _stumbleGroundPos = {_stumblePos.x, _fallHeightTarget, _stumblePos.z};
    runner->Stumble()->ResetStumbleState();
    runner->Graphics()->ShowFakeTutorialDeath(_lastDeathCause, _fakeReviveDelay);
    _mainCharacterSystem->MainCamera()->SetCameraConfig(_rewindCameraConfig);
    PlayerRewindTriggered.Raise();
}

void TutorialSystem::UpdateRewind() {
    if (!_rewinding)
        return;
    Transform& runner = _mainCharacterSystem->MainCharacter()->GetTransform();
    _time += Time::DeltaTime();
    // Three phases share one clock. With a fall time of 0.3, a delay of 1 and a rewind time of 2,
    // the runner falls until 0.3, lies still until 1 and glides back until 3.
    if (_time < _fakeFallTime) {
        runner.SetPosition(
            SmoothDamp(runner.Position(), _stumbleGroundPos, _fallVelocity, _fakeFallTime, Time::DeltaTime()));
    } else if (_time >= _fakeReviveDelay) {
        // Eases in and out. With a delay of 1 and a rewind time of 2, at 1.5 a quarter of the time
        // has passed but only about 0.16 of the way. The clamp keeps a late frame from
        // overshooting the checkpoint.
        const float way = SmoothStep(0, 1, Clamp01((_time - _fakeReviveDelay) / _rewindTime));
        Vec3 checkpoint = _lastCheckpoint->Position();
        checkpoint.y = std::max(checkpoint.y, _fallHeightTarget); // Never inside the ground.
        runner.SetPosition(glm::mix(_stumbleGroundPos, checkpoint, way));
    }
    // Tested after the move, so the last frame has put the runner on the checkpoint before the
    // motor takes over.
    if (_time >= _fakeReviveDelay + _rewindTime)
        RewindDone();
}

void TutorialSystem::RewindDone() {
    // Undoes what the rewind set up: the runner is put back into running and allowed to
    // accelerate, and the camera gets its usual configuration.
    _rewinding = false;
    CharacterMotor& motor = *_mainCharacterSystem->MainCharacter()->Motor();
    motor.SwitchState<RunningState>();
    motor.NotifyLanding();
    motor.SetCanAccelerateForward(true);
    _playerMovedEndEvent->Raise();
    _mainCharacterSystem->MainCamera()->ResetCameraConfig();
}

void TutorialSystem::ShowArrow(float rotation) {
    // Arrow triggers passed during the rewind must not ask for a swipe while the runner is being
    // moved.
    if (_rewinding)
        return;
    Trace(Format("Showing arrow, rotation {0}", rotation));
    // Made at the first request, under the camera so that it moves with the view, and reused for
    // later arrows.
    if (!_arrow)
        _arrow = Instantiate(_arrowTemplate, _mainCharacterSystem->MainCamera()->ArrowRoot().Get());
    _arrow->ShowArrow(rotation);
}

void TutorialSystem::Trace(std::string_view message) const {
    if (_debug)
        EngineLog::Info(message);
}

VORN_REFLECT(TutorialSystem, RunTutorial) {
    FIELDS(_playerMovedEvent, _playerMovedEndEvent, _mainCharacterSystem, _rewindTime, _fakeReviveDelay, _fakeFallTime,
           _fallHeightTarget, _arrowTemplate, _arrowUpEvent, _arrowDownEvent, _arrowLeftEvent, _arrowRightEvent,
           _hoverboardEnabled, _rewindCameraConfig, _debug);
}

} // namespace VORN::Tarnox
