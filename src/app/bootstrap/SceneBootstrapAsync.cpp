// The second half of start-up, in the main scene: from the run's systems to the home screen.

#include "app/bootstrap/BootstrapItemAsync.h"
#include "app/bootstrap/BootstrapItemList.h"
#include "app/bootstrap/BootstrapItemStateInfoAsync.h"
#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/common/AssetSystem.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelBool.h"
#include "meta/base/home/UIViewController.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/base/tooltips/TooltipMapping.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "platform/Application.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/time/AppTime.h"
#include "runner/session/PickupDecorationManager.h"
#include "runner/session/PickupDecorationMapping.h"
#include "runner/world/themes/BendShaderController.h"
#include "runner/world/themes/ThemeSystem.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/BootstrapCompletedEvent.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/navigation/SliceManager.h"
#include "ui/schemas/UIColorSchemaProvider.h"

namespace VORN::Tarnox {

/// Runs its items when its scene is activated, and carries on the loading view's bar from the middle.
class SceneBootstrapAsync : public Component, public BootstrapItemList {
public:
    Task<> Refresh() { return RunItems(Owner().Name(), 0.5f); }

protected:
    void Start() override {
        InitializeItems(LogChannels::Engine("BootstrapStartAsync", LogLevel::All));
        const Shared<NavigationContext> view = UIManager::Navigation().CurrentViewContext();
        if ((_loadingSliceCtx = view ? view->TryGet<BootstrapItemStateInfoAsync>() : nullptr)) {
            _loadingSliceCtx->Follow(*this);
            BootstrapComplete.Add(this, &SceneBootstrapAsync::OnBootstrapComplete);
        }
        Refresh();
    }

private:
    void OnBootstrapComplete() {
        BootstrapComplete.RemoveAll(this);
        ItemStartRefresh.RemoveAll(_loadingSliceCtx.get());
        ItemComplete.RemoveAll(_loadingSliceCtx.get());
        LogCompletion();
    }

    static void LogCompletion() {
        const std::string sequenceId = AnalyticsDataEvent::GenerateEventId();
        const DataConsentModel& consent = *AppManagers::Profiles().Current->DataConsent;
        AppManagers::Analytics().LogEvent(BootstrapCompletedEvent().Configure(
            sequenceId, consent.Consent, static_cast<int>(consent.ATTAuthorizationStatus), consent.GetAge(),
            consent.Region, AppCore::Network().IsAvailable(), AppCore::Time().GetAppElapsedTime()));
    }

    Shared<BootstrapItemStateInfoAsync> _loadingSliceCtx; ///< The loading view's, when it was found.
};

/// The main scene's pipeline, which first hands the UI what was too heavy for the first scene.
class BootstrapStartAsync final : public SceneBootstrapAsync {
    void Start() override {
        const Ref<UIManager> ui = UIManager::Instance();
        ui->DropdownPanel->InitializeWidgets(_dropdownsWidgets);
        ui->FlyingSprite->Initialize(_flyingSpritesSetups);
        // The first scene's views are drawn with the root's own schemas until then.
        if (_uiSchemas)
            ui->Schemas->SetSchemas(_uiSchemas);
        AppManagers::Tooltips().SetMapping(_tooltipMapping);
        if (_topBarTemplate)
            UIManager::Navigation().SliceManager->AssignTopBarTemplate(_topBarTemplate);
        AppManagers::PickupDecorations().SetMapping(_pickupDecorationMappings);
        // Never for a player: only `--debug` brings the developers' tools.
        if (Application::IsDebug && _debugToolsTemplate)
            Instantiate(_debugToolsTemplate, Owner().GetTransform().Parent());
        SceneBootstrapAsync::Start();
    }

    VORN_REFLECTED;
    std::vector<PickupDecorationMapping> _pickupDecorationMappings;
    std::vector<Ref<Dropdown>> _dropdownsWidgets;
    std::vector<FlyingSpriteSetup> _flyingSpritesSetups;
    Ref<UIColorSchemaCollection> _uiSchemas; ///< Unset keeps the UI root's.
    std::vector<TooltipMapping> _tooltipMapping;
    Ref<BaseTopBar> _topBarTemplate;
    Ref<SceneObject> _debugToolsTemplate; ///< May be unset.
};

class RunSystemsBootstrapItemAsync final : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        BendShaderController::Instance().EnableBend();
        ThemeSystem::Instance().Initialize();
        for (const auto& system : _systems)
            system->Initialize();
        co_return;
    }

    VORN_REFLECTED;
    std::vector<Ref<VORN::AssetSystem>> _systems;
};

/// The last step: waits for the first route, then enters the home screen.
class WaitForFirstRouteGenerationBootstrapItemAsync final : public BootstrapItemAsync {
    static constexpr int LoadStepWaitTimeInMilis = 300;
    static constexpr float Step = 0.05f; ///< Of this item's progress, for each wait.
    static constexpr int PoolBudgetWhilePlayingMS = 10;

    void Initialize(Log logger) override {
        BootstrapItemAsync::Initialize(std::move(logger));
        _themeSystem = &ThemeSystem::Instance();
    }

    Task<> RefreshImplementation() override {
        co_await WaitUntil([] { return !PoolManager::Working(); });
        ThemeSystem& themes = *_themeSystem;
        // The bar moves in steps, but the route is looked at every frame: nobody waits out a step.
        float progress = 0;
        for (float waited = 0; !themes.IsRouteReady(); waited += Time::UnscaledDeltaTime()) {
            co_await Yield();
            if (waited * 1000 >= LoadStepWaitTimeInMilis) {
                waited = 0;
                OnLoadStepComplete(progress = std::min(progress + Step, 1.0f));
            }
        }

        themes.NotifyThemeLoaded(themes.Theme());
        PoolManager::BalancingBudgetMS = PoolBudgetWhilePlayingMS;
        PoolManager::SetBalancingEnabled(true);
        _uiDropdownsAllowedEvent->Raise(true);
        UIViewController::EnterHomeScreen();
    }

    VORN_REFLECTED;
    Ref<EventChannelBool> _uiDropdownsAllowedEvent;
    ThemeSystem* _themeSystem = nullptr; ///< The one of the run's world; lives for the process.
};

VORN_REFLECT(SceneBootstrapAsync, Component, BootstrapItemList) {}
VORN_REFLECT(BootstrapStartAsync, SceneBootstrapAsync) {
    FIELDS(_dropdownsWidgets, _flyingSpritesSetups, _tooltipMapping, _topBarTemplate, _pickupDecorationMappings,
           _uiSchemas, _debugToolsTemplate);
}
VORN_REFLECT(RunSystemsBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_systems);
}
VORN_REFLECT(WaitForFirstRouteGenerationBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_uiDropdownsAllowedEvent);
}

} // namespace VORN::Tarnox
