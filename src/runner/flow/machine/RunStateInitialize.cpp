/*
 * Starts three loads and holds the game in this state until all have reported. The theme config,
 * the character and the board each take one off a shared counter, which OnStateUpdate polls. At
 * zero the character is placed at the route's start and the finishing event is raised.
 */
#include "runner/flow/machine/RunStateInitialize.h"

#include "meta/crew/CharactersManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/flow/audio/TrainAudioSystem.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/session/TimeScaleController.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void RunStateInitialize::OnEnterState() {
    _workingSystems = TotalWorkingSystems;
    ThemeSystem& themes = ThemeSystem::Instance();
    // Added before the load is requested, so a config that is ready at once isn't missed.
    themes.OnThemeConfigLoaded.Add(this, [this](Ref<ThemeConfig> config) {
        _camera->Camera()->FarClip = config->CameraFar;
        --_workingSystems;
    });
    _camera->Initialize(_character);
    _route->Initialize(); // Loading a city already uses its builders.
    themes.LoadFeaturedOrBuiltInCity();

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

void RunStateInitialize::HandleCharacterLoaded(bool loaded) {
    // A failed load leaves the counter and the listener as they are, so the default character's
    // load reports here again and is counted then.
    if (!loaded)
        return AppManagers::Characters().SelectDefaultCharacter(); // Which loads again.
    _character->Graphics()->OnLoadingDone.RemoveAll(this);
    _character->Graphics()->EnableFallback = true;
    --_workingSystems;
}

void RunStateInitialize::OnStateUpdate() {
    // Three loads count down 3, 2, 1, 0 in whatever order they finish.
    if (_workingSystems > 0)
        return;
    _character->Initialize(_route->StartPos());
    _events->InitializationFinishedEvent->Raise();
}

void RunStateInitialize::ExitState() {
    // A theme loaded later in the game would otherwise still lower the counter and change the far
    // clip from here.
    ThemeSystem::Instance().OnThemeConfigLoaded.RemoveAll(this);
}

} // namespace VORN::Tarnox
