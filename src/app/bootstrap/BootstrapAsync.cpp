/*
 * Starts loading the main scene, sets up the services and the items, then runs the items beside
 * that load. Run drives it all: Initialize must finish before Refresh, as the items get their
 * logger there.
 */
#include "app/bootstrap/BootstrapAsync.h"

#include "app/scenes/SceneManager.h"
#include "content/assets/AssetManager.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "core/EngineLog.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/accounts/backend/AppServices.h"

namespace VORN::Tarnox {

Task<> BootstrapAsync::Run() {
    _logger = LogChannels::Engine("BootstrapAsync", LogLevel::All);
    AssetManager::Instance().PreInitialize();
    SceneManager& scenes = AppManagers::Scenes();
    // Not awaited here, so the scene loads while the items are initialised and run.
    _sceneLoadingTask = scenes.Load(MainSceneName, LoadSceneMode::Additive);
    co_await Initialize();
    co_await Yield();

    const Task<bool> internetCheck = AppCore::Network().ScheduleInternetConnectionCheck();
    // Refresh() starts the items as the list is built. The result of the internet check is not
    // read, so a negative one does not stop start-up.
    const std::vector<AnyTask> tasks = {_sceneLoadingTask, internetCheck, Refresh()};
    co_await WhenAll(tasks);
    scenes.Activate(MainSceneName);
    scenes.SetAsEngineActiveScene(MainSceneName);
}

Task<> BootstrapAsync::Initialize() {
    // The flag is set before the first wait, so a second call made during that wait is turned away
    // too.
    if (std::exchange(_isInitialized, true)) {
        EngineLog::Warning(Owner().Name() + ".Initialize() Failed. Cannot call when already initialized.");
        co_return;
    }
    AppServices::Instance().Initialize(AppCore::Network().HttpClient);
    VantorHelperAsync::Instance().Initialize(AppCore::Network().HttpClient);
    co_await Yield();
    InitializeItems(_logger);
}

// RunItems calls this from its catch block and then rethrows, so this only reports.
void BootstrapAsync::OnItemFailed(const BootstrapItemAsync& item, const std::exception_ptr& error) {
    FirebaseCrashlyticsWrapper::LogTarnoxException("Bootstrap failed at item " + item.Name() + ".", error);
}

VORN_REFLECT(BootstrapAsync, SceneSingletonAsync<BootstrapAsync>, BootstrapItemList) {}

} // namespace VORN::Tarnox
