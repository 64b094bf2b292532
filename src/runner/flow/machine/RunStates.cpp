/*
 * Holds the behaviour of the game's phases. States that touch the world get their references from
 * RunWorldState on entry, then use the entry, update and exit hooks. They work together through
 * two shared containers: raising one of the connected events moves the machine on, while variables
 * such as RunPaused carry flags from state to state. What one state sets, another may have to
 * undo, so a change to an entry hook should be checked against the states that can follow it.
 */
#include "runner/flow/machine/RunStates.h"

#include "content/device/AppLifeCycle.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraCompanions.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/audio/TrainAudioSystem.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/powers/pickups/FlightCoinSpawners.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/TimeScaleController.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

// Fetches the references again on every entry. As this runs before OnEnterState, entry hooks can
// use them at once. The pause and countdown states don't derive from this class and so have none
// of these members.
void RunWorldState::OnInitSystems() {
    const auto characters = GetSystem<MainCharacterSystem>();
    _character = characters->MainCharacter();
    _camera = characters->MainCamera();
    _cameraRig = characters->MainCameraRig();
    _chaser = GetSystem<EnemySystem>()->GuardAndDogBehaviour();
    _route = GetSystem<RouteGenerationSystem>();
    _spawns = GetSystem<SpawnController>();
    _powers = GetSystem<PowerSystem>();
    _boosters = GetSystem<BoosterSystem>();
}

// Shared by the menu and the game loop; the route is processed around the runner's body centre, so
// call it after the motor has moved.
void RunWorldState::ProcessRoute() const {
    _route->Process(_character->Motor()->WorldBodyCenterPosition());
}

void RunStateInitialize::OnEnterState() {
    // Set before any load starts, so one that finishes at once is still taken off the full count.
    _workingSystems = TotalWorkingSystems;
    ThemeSystem& themes = ThemeSystem::Instance();
    // The listener must be in place before the city is requested below, or an immediate answer
    // would be lost and the counter would never reach zero.
    themes.OnThemeConfigLoaded.Add(this, [this](Ref<ThemeConfig> config) {
        _camera->Camera()->FarClip = config->CameraFar;
        --_workingSystems;
    });
    _camera->Initialize(_character);
    _route->Initialize(); // Loading a city already uses its builders.
    themes.LoadFeaturedOrBuiltInCity();

    // Likewise added before the reload that it has to hear about.
    _character->Graphics()->OnLoadingDone.Add(this, &RunStateInitialize::HandleCharacterLoaded);
    _character->Graphics()->ReloadCharacter();
    const auto boards = GetSystem<HoverboardSystem>();
    boards->LoadSelectedRunBoard({this, [this] { --_workingSystems; }});
    boards->SetupRandomBoards();

    GetSystem<TrainAudioSystem>()->Initialize();
    AppManagers::InGameNotifications().GatherNotifications();
    AppManagers::Characters().SetRefreshNeeded();
    TimeScaleController::Start();
}

// Counts the character as loaded on success alone. A failure keeps the listener, so the default
// character's result arrives here as well; on success the listener goes, so later character
// changes don't lower the counter again.
void RunStateInitialize::HandleCharacterLoaded(bool loaded) {
    if (!loaded)
        return AppManagers::Characters().SelectDefaultCharacter(); // Which loads again.
    _character->Graphics()->OnLoadingDone.RemoveAll(this);
    _character->Graphics()->EnableFallback = true;
    --_workingSystems;
}

// Polls instead of reacting inside the callbacks. With config and board done the counter stands at
// 1 and nothing happens; once the character is in, the next update places it and raises the event.
void RunStateInitialize::OnStateUpdate() {
    if (_workingSystems > 0)
        return;
    _character->Initialize(_route->StartPos());
    _events->InitializationFinishedEvent->Raise();
}

// The theme listener isn't removed by its own callback, unlike the character's, so it is taken off
// here.
void RunStateInitialize::ExitState() {
    ThemeSystem::Instance().OnThemeConfigLoaded.RemoveAll(this);
}

void RunStateMainMenu::OnEnterState() {
    // The new route supplies the start position used for the teleport, so it is generated before
    // the character is moved.
    ThemeSystem::Instance().GenerateRoute();
    AppManagers::SeasonHunt().Refresh();
    _character->Motor()->Teleport(_route->StartPos());
    _character->Motor()->ResetMotor(false);
    _character->Graphics()->OnReset();
    _cameraRig->OnReset();
    _camera->ResetController();
    AppManagers::MailBox().FetchMail();

    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    coreRunner.RunSessionData.Distance = 0;
    _variables->ActivePowerups->Reset();
    coreRunner.RunMultiplier->Reset();
    _variables->RunPaused->SetValue(false);
    // Lifts a pause at the core runner too; RunPaused above is a separate flag, and both have to
    // be cleared.
    coreRunner.Resume();
    _spawns->ResetSpawnController();
    _chaser->ResetWorldPosition();
    GetSystem<ReviveSystem>()->Reset();
}

void RunStateMainMenu::OnStateUpdate() {
    _camera->UpdateMenu();
    ProcessRoute();
}

void RunStateMainMenu::ExitState() {
    // What was raised too late for the last run, such as a pause after the death, must not reach the next one.
    _events->ResetAll();
}

// Gives the run clean data and a clean multiplier before the character, chaser and spawns are set
// up, and sets the play flag last, when all of them are ready.
void RunStateEnterRun::OnEnterState() {
    AppManagers::CoreRunner().RunSessionData.Reset();
    AppManagers::CoreRunner().RunMultiplier->Reset();
    _character->Graphics()->PrepareForRun(GetSystem<HoverboardSystem>()->SelectedHoverboard);
    _character->PreRunSetup(_route->StartPos());
    _cameraRig->OnStart();
    _chaser->EnterRunSetup();
    AppManagers::WordHunt().Refresh();
    _spawns->ResetSpawnController();
    _variables->IsInPlayState->SetValue(true);
}

void RunStateEnterRun::OnStateUpdate() {
    _character->Stumble()->UpdateStumbleState();
    _chaser->UpdateMovement();
}

// The motor starts on leaving, not on entry, so the chaser and the stumble state can be updated
// here before the run proper begins.
void RunStateEnterRun::ExitState() {
    _character->Motor()->StartMotor(0);
}

void RunStatePlaying::OnEnterState() {
    _anchorPosition = _route->StartPos();
    _events->RunPlayStateEntered->Raise();
    // Both countdowns pause the core runner and don't resume it themselves, so play resumes it
    // here on entry.
    AppManagers::CoreRunner().Resume();
}

// The order matters: the motor moves first, so that chaser, route, spawns, distance and camera
// work with this frame's position and not the last one's.
void RunStatePlaying::OnStateUpdate() {
    CharacterMotor& motor = *_character->Motor();
    _powers->UpdatePowers();
    _boosters->UpdateBoosterSystem();
    motor.UpdateMovement();
    _character->Stumble()->UpdateStumbleState();
    _chaser->UpdateMovement();
    ProcessRoute();
    _spawns->UpdateSpawns();
    GetSystem<TrainAudioSystem>()->UpdateTrainAudio();
    // Measured along z alone, so changing lanes or jumping adds nothing.
    AppManagers::CoreRunner().RunSessionData.Distance = motor.WorldBodyCenterPosition().z - _anchorPosition.z;
    _camera->UpdateGameplay();
    // Done after the distance and the camera, so those steps of this frame all use the old
    // coordinates and the next frame starts wholly in the new ones.
    if (_route->ShouldResetWorld())
        RepositionWorld();
    _variables->MissionTargetHelper->HandleRunTime(Time::DeltaTime());
}

// Shifts everything that keeps world positions by one shared distance. Anything new that stores
// such positions across frames has to be added here, or it stays behind when the world moves. The
// anchor is read last, from the shifted route.
void RunStatePlaying::RepositionWorld() {
    const float distance = _route->WorldResetDistance();
    _character->Motor()->WorldReposition(distance);
    _camera->WorldReposition(distance);
    _chaser->WorldReposition(distance);
    _route->WorldReposition(distance);
    _spawns->WorldReposition(distance);
    _variables->JetpackCoinSpawner->WorldReposition(distance);
    _boosters->WorldReposition(distance);
    _anchorPosition = _route->StartPos();
}

// Serves a pause during play and one during the revive countdown. A pause for the currency screen
// also ends up here, which is why the pause screen is tied to PlayerPausedRun and isn't opened on
// every entry.
void RunStatePaused::OnEnterState() {
    _variables->RunPaused->SetValue(true);
    AppManagers::CoreRunner().Pause();
    TimeScaleController::Pause();
    // Opened here and not on the request: in any other state, as after a crash, its buttons would lead nowhere.
    if (_events->HasTriggered(_events->PlayerPausedRun))
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiPauseView);
    _events->PlayerPausedRun->AddListener(this, &RunStatePaused::OpenPauseScreenIfMissing);
}

void RunStatePaused::OpenPauseScreenIfMissing() {
    // The tutorial's view lies over the run's own while a new player's first runs last.
    NavigationManager& navigation = UIManager::Navigation();
    const std::string view = navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
    // A navigation already in the queue blocks this, so repeated requests don't queue the pause
    // screen twice.
    if ((view == ViewConfigIds::UiRunView || view == ViewConfigIds::UiTutorialView) &&
        !navigation.HasNavigationQueued())
        navigation.QueueNavigation(ViewConfigIds::UiPauseView);
}

// Otherwise a request made during play would still be handled here, and each further pause would
// add another listener.
void RunStatePaused::ExitState() {
    _events->PlayerPausedRun->RemoveListeners(this);
}

// Starts from the full number on every entry: a revive countdown paused at 2 begins again at 5.
void RunStateCountdown::OnEnterState() {
    _events->GameCountdownStarted->Raise();
    _paused = false;
    _variables->CountdownActive->SetValue(true);
    _lastCountdown = GetCountdownTime();
    _countdown = static_cast<float>(_lastCountdown);
    _variables->PauseCountdown->OnChanged.Raise(_lastCountdown);
    // The countdown after an ad isn't entered from a pause, so it has to stop the run itself.
    AppManagers::CoreRunner().Pause();
    TimeScaleController::Pause();
    AppCore::Instance().LifeCycle->OnApplicationFocusEvent.Add(this, &RunStateCountdown::OnFocusChanged);
}

void RunStateCountdown::OnStateUpdate() {
    // std::exchange reads the flag and clears it at once, so a single frame is dropped after focus
    // returns.
    if (_paused || std::exchange(_skipFrame, false))
        return;
    // A frame of 0.1 seconds takes off 0.175: from 2.1 the count falls to 1.925, which rounds up
    // to 2 and replaces a shown 3.
    _countdown -= Time::UnscaledDeltaTime() * CountdownSpeed;
    if (_countdown <= 0) {
        _variables->RunPaused->SetValue(false);
        // Raised after RunPaused is cleared, so a listener that reads the flag finds the run
        // unpaused.
        GetCountdownStartedEvent()->Raise();
        _variables->CountdownActive->SetValue(false);
        TimeScaleController::Resume();
    } else if (const int shown = CeilToInt(_countdown); shown < _lastCountdown) {
        _variables->PauseCountdown->SetValue(_lastCountdown = shown);
    }
}

// Losing and regaining focus both reset the count, so a player who leaves at 1 comes back to the
// full number. The count stands still in between.
void RunStateCountdown::OnFocusChanged(bool hasFocus) {
    _paused = !hasFocus;
    _skipFrame = hasFocus;
    _lastCountdown = GetCountdownTime();
    _countdown = static_cast<float>(_lastCountdown);
    _variables->PauseCountdown->SetValue(_lastCountdown);
}

// Repeats the clearing done at zero because the revive countdown can also be left early, by a
// pause. Removing the focus listener keeps later focus changes from restarting a count that is no
// longer running.
void RunStateCountdown::ExitState() {
    _variables->CountdownActive->SetValue(false);
    _variables->PauseCountdown->SetValue(_lastCountdown = 0);
    _variables->RunPaused->SetValue(false);
    AppCore::Instance().LifeCycle->OnApplicationFocusEvent.RemoveAll(this);
}

void RunStateDead::OnStateUpdate() {
    _camera->UpdateGameplay();
}

// Moves the runner to a lane before clearing, as the cleared area is centred on its position. The
// event comes last, when track, chaser and bonus are ready for play.
void RunStateRevive::OnEnterState() {
    _character->Motor()->MoveToNearestLane();
    _camera->Effects()->PlayReviveEffect();
    const auto revives = GetSystem<ReviveSystem>();
    revives->ClearArea(_character->GetTransform().Position());
    _chaser->ReviveReset();
    revives->ActivateReviveBonus();
    _events->PlayerRevived->Raise();
}

// Hands the motor its own elapsed time, so the run continues from there and doesn't begin again at
// 0.
void RunStateRevive::ExitState() {
    CharacterMotor& motor = *_character->Motor();
    motor.StartMotor(motor.ElapsedRunTime());
}

// The rewind is advanced by the tutorial system here, in place of the motor update that the game
// loop makes.
void RunStateBeingMoved::OnStateUpdate() {
    _camera->UpdateGameplay();
    GetSystem<TutorialSystem>()->UpdateRewind();
    _chaser->UpdateMovement();
}

void RunStateEndRun::OnEnterState() {
    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    // Puts the model back at zero offset from its parent, whatever offset the run left it with.
    _character->Graphics()->ModelGraphics()->GetTransform().SetLocalPosition({});
    _variables->RunPaused->SetValue(false);
    coreRunner.Resume();
    _variables->IsInPlayState->SetValue(false);
    TimeScaleController::Reset();
    AppManagers::Achievements().SaveState();
    coreRunner.FinishRun();
    // The run is finished first, then its wallet is transferred, and the save point follows, so
    // keep these three in order.
    coreRunner.TransferRunWallet();
    AppManagers::Profiles().ExecuteRemoteSavePoint();
    // Leads to MainMenu, so the end screen queued next opens while the world behind it is being
    // reset.
    _events->GamedEndedRun->Raise();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiEndRunView);
}

} // namespace VORN::Tarnox
