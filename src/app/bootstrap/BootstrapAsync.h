#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"
#include "app/bootstrap/BootstrapItemList.h"
#include "foundation/singletons/SceneSingletonAsync.h"

namespace VORN::Tarnox {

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
    Task<> _sceneLoadingTask; ///< Of the main scene; awaited once the items have run.
};

} // namespace VORN::Tarnox
