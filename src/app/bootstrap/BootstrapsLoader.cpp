/*
 * Shows the loading view, creates the pipeline from its template, and does the remaining start-up
 * work when its items are done. The waits between frames let the view appear before the pipeline
 * takes up the main thread.
 */
#include "app/bootstrap/BootstrapsLoader.h"

#include "app/bootstrap/BootstrapItemStateInfoAsync.h"
#include "content/assets/AssetManager.h"
#include "meta/ads/SessionManager.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "records/AppManagers.h"
#include "services/analytics/events/DeviceInfoEvent.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

Routine BootstrapsLoader::Load() {
    for (int frame = 0; frame < 2; ++frame)
        co_await EndOfFrame();
    if (_loadingViewConfig) {
        _loadingSliceContext = New<BootstrapItemStateInfoAsync>();
        UIManager::Navigation().NavigateDirectlyTo(_loadingViewConfig, _loadingSliceContext);
    }
    for (int frame = 0; frame < 3; ++frame)
        co_await EndOfFrame();

    _bootstrap = Instantiate(_bootstrapsTemplate);
    // Nothing is missed by following only now: the pipeline yields before it starts its first
    // item. With no loading view there is no payload, and the items run without a bar.
    if (_loadingSliceContext)
        _loadingSliceContext->Follow(*_bootstrap);
    _bootstrap->BootstrapComplete.Add(this, &BootstrapsLoader::OnBootstrapComplete);
}

// Raised at the end of the items' run, before BootstrapAsync::Run activates the main scene.
void BootstrapsLoader::OnBootstrapComplete() {
    // The main scene's pipeline moves the bar from here on.
    _bootstrap->ItemStartRefresh.RemoveAll(_loadingSliceContext.get());
    _bootstrap->ItemComplete.RemoveAll(_loadingSliceContext.get());
    _bootstrap->BootstrapComplete.RemoveAll(this);
    Application::TargetFrameRate = Screen::RefreshRate();
    AppManagers::Session().StartSession();
    DeviceVersionLogging::AttemptLog();
    AssetManager::Instance().ClearCache();
}

VORN_REFLECT(BootstrapsLoader, Component) {
    FIELDS(_bootstrapsTemplate, _loadingViewConfig);
}

} // namespace VORN::Tarnox
