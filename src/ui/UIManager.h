#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN {
class SpawnPool;
}

namespace VORN::Tarnox {

class BaseTopBar;
class DropdownPanel;
class FlyingSpriteController;
class UIColorSchemaProvider;
class ViewConfigLibrary;

/// The UI root of the first scene, through which the game reaches the screen system.
class UIManager : public SceneSingleton<UIManager> {
public:
    static Tarnox::NavigationManager& Navigation() { return *Instance()->NavigationManager; }

    /// Null until the main scene has handed its template over.
    Ref<BaseTopBar> TopBar() const;

    // For wired events; start-up opens its first view itself.
    void StartNavigation();
    void StartUISystems(bool startSilent);
    void StartUISystemsWithView(std::string viewId);
    void StartUISystemsSilentWithView(std::string viewId) { _startView.value = std::move(viewId); }
    void OnAbsInitialized() { StartNavigation(); }

    /// The root belongs to its scene whatever is asked: it never reads as an instance made on demand.
    void SetIsSavedInHierarchy(bool) override { SceneSingleton::SetIsSavedInHierarchy(true); }

    Ref<Tarnox::NavigationManager> NavigationManager;
    Ref<ViewConfigLibrary> Views;
    Ref<Tarnox::InteractionBlocker> InteractionBlocker;
    Ref<Tarnox::DropdownPanel> DropdownPanel;
    Ref<FlyingSpriteController> FlyingSprite;
    Ref<UIColorSchemaProvider> Schemas;
    Ref<SpawnPool> TooltipSpawnPool;

private:
    VORN_REFLECTED;

    ViewConfigId _startView;
};

} // namespace VORN::Tarnox
