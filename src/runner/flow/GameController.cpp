// The glue between the window and the run: pausing when the player leaves, and starting the run that the play
// button asks for. It lives in the main scene; the run's bookkeeping is `GameStateEventController`.

#include "content/device/AppLifeCycle.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/Scene.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunConfigurationData.h"
#include "runner/analytics/AnalyticsHelper.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/screens/UIViewController.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/powers/revive/RunReviveStateInfo.h"
#include "runner/session/CoreRunnerManager.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

/// Pauses the run when the player leaves the window, and starts the run that the play button asks for once the
/// runner's model is ready.
class GameController final : public Component {
    void OnCreate() override {
        UIViewController::Initialize();
        _runRequested = SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PlayerRequestedRun;
        _runRequested->AddListener(this, [this] {
            WhenRunnerIsLoaded(
                *this, [] { SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PlayerStartedRun->Raise(); });
        });
        _isInPlaystate->SetValue(false);
        if (const auto lifeCycle = AppCore::Instance().LifeCycle) {
            lifeCycle->OnApplicationPauseEvent.Add(this, [this](bool isPaused) { OnFocusChanged(!isPaused); });
            lifeCycle->OnApplicationFocusEvent.Add(this, &GameController::OnFocusChanged);
        }
    }

    void OnFocusChanged(bool hasFocus) {
        if (!hasFocus)
            HandleOnLostFocus();
    }

    void HandleOnLostFocus() {
        if (Ads::AdManager::Instance().IsAdPlaying)
            return;
        if (_isInPlaystate->Value() && _isAlive->Value() && !_runPaused->Value())
            SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PlayerPausedRun->Raise();
    }

    void OnDestroy() override {
        if (_runRequested)
            _runRequested->RemoveListeners(this);
    }

    VORN_REFLECTED;
    Ref<BoolVariable> _isInPlaystate;
    Ref<BoolVariable> _isAlive;
    Ref<BoolVariable> _runPaused;
    Ref<EventChannel> _runRequested;
};

VORN_REFLECT(GameController, Component) {
    FIELDS(_isInPlaystate, _isAlive, _runPaused);
}

} // namespace VORN::Tarnox
