#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"
#include "foundation/singletons/Singletons.h"

namespace VORN::Tarnox {

class BootstrapItemStateInfoAsync;
class ViewConfig;

/// The first scene's pipeline: runs its items while the main scene loads, then activates that scene.
class BootstrapAsync : public SceneSingletonAsync<BootstrapAsync>, public BootstrapItemList {
public:
    static constexpr const char* MainSceneName = "Main";

    Task<> Initialize();
    Task<> Refresh() { return RunItems(Owner().Name(), 0); }

private:
    void Start() override { Run(); }
    Task<> Run();
    void OnItemFailed(const BootstrapItemAsync& item, const std::exception_ptr& error) override;

    Log _logger;
    bool _isInitialized = false;
};

/// Opens the loading view and, once that has been drawn, creates the pipeline.
class BootstrapsLoader : public Component {
private:
    VORN_REFLECTED;
    void Start() override { StartRoutine(Load()); }
    Routine Load();
    void OnBootstrapComplete();

    Ref<BootstrapAsync> _bootstrapsTemplate;
    Ref<ViewConfig> _loadingViewConfig; ///< May be unset.
    Shared<BootstrapItemStateInfoAsync> _loadingSliceContext;
};

} // namespace VORN::Tarnox
