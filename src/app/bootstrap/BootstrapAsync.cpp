#include "app/bootstrap/BootstrapAsync.h"

#include "app/bootstrap/BootstrapItemStateInfoAsync.h"
#include "app/scenes/SceneManager.h"
#include "content/assets/AssetManager.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/ads/SessionManager.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/accounts/backend/AppServices.h"
#include "services/analytics/events/DeviceInfoEvent.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

Task<> BootstrapAsync::Run() {
    _logger = LogChannels::Engine("BootstrapAsync", LogLevel::All);
    AssetManager::Instance().PreInitialize();
    SceneManager& scenes = AppManagers::Scenes();
    const Task<> sceneLoadingTask = scenes.Load(MainSceneName, LoadSceneMode::Additive);
    co_await Initialize();
    co_await Yield();

    const Task<bool> internetCheck = AppCore::Network().ScheduleInternetConnectionCheck();
    const std::vector<AnyTask> tasks = {sceneLoadingTask, internetCheck, Refresh()};
    co_await WhenAll(tasks);
    scenes.Activate(MainSceneName);
    scenes.SetAsEngineActiveScene(MainSceneName);
}

Task<> BootstrapAsync::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        EngineLog::Warning(Owner().Name() + ".Initialize() Failed. Cannot call when already initialized.");
        co_return;
    }
    AppServices::Instance().Initialize(AppCore::Network().HttpClient);
    VantorHelperAsync::Instance().Initialize(AppCore::Network().HttpClient);
    co_await Yield();
    InitializeItems(_logger);
}

void BootstrapAsync::OnItemFailed(const BootstrapItemAsync& item, const std::exception_ptr& error) {
    FirebaseCrashlyticsWrapper::LogTarnoxException("Bootstrap failed at item " + item.Name() + ".", error);
}

Routine BootstrapsLoader::Load() {
    for (int frame = 0; frame < 2; ++frame)
        co_await EndOfFrame();
    if (_loadingViewConfig) {
        _loadingSliceContext = New<BootstrapItemStateInfoAsync>();
        UIManager::Navigation().NavigateDirectlyTo(_loadingViewConfig, _loadingSliceContext);
    }
    for (int frame = 0; frame < 3; ++frame)
        co_await EndOfFrame();

    const Ref<BootstrapAsync> bootstrap = Instantiate(_bootstrapsTemplate);
    if (_loadingSliceContext)
        _loadingSliceContext->Follow(*bootstrap);
    bootstrap->BootstrapComplete.Add(this, &BootstrapsLoader::OnBootstrapComplete);
}

void BootstrapsLoader::OnBootstrapComplete() {
    Application::TargetFrameRate = Screen::RefreshRate();
    AppManagers::Session().StartSession();
    DeviceVersionLogging::AttemptLog();
    AssetManager::Instance().ClearCache();
}

VORN_REFLECT(BootstrapAsync, SceneSingletonAsync<BootstrapAsync>, BootstrapItemList) {}
VORN_REFLECT(BootstrapsLoader, Component) {
    FIELDS(_bootstrapsTemplate, _loadingViewConfig);
}

} // namespace VORN::Tarnox
