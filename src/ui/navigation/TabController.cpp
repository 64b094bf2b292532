/*
 * Swaps the pane under the display root whenever the radio group beside it chooses an index.
 * Initialize connects the two and starts the group, and ChoosePane does each swap. With caching
 * on, the old pane is hidden and reused later; otherwise it is destroyed.
 */
#include "ui/navigation/TabController.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void TabController::OnCreate() {
    if (_initializeOnAwake)
        Initialize();
}

void TabController::Initialize() {
    if (_isInitialized)
        return;
    const Ref<RadioGroup> group = GetComponent<RadioGroup>();
    // _isInitialized is still false here, so a later call can try again.
    if (!group) {
        return AppLegacyLoggers::Instance().UI.Error(
            "TabController was unable to fetch a RadioGroup. This is needed to switch between panes.");
    }
    _isInitialized = true;
    // Added before the group starts, so that an index it chooses while starting reaches
    // ChoosePane.
    group->OnIndexChosen.Add(this, &TabController::ChoosePane);
    group->Initialize(_silentInitialize, _silentInitializeIndex);
    if (_silentInitialize)
        ChoosePane(_silentInitializeIndex);
}

void TabController::ChoosePane(int index) {
    const Log& log = AppLegacyLoggers::Instance().UI;
    // Both bounds are checked before the current pane is touched, so a bad index leaves it open.
    if (index >= std::ssize(tabDisplayTemplates)) {
        return log.ErrorFormat("TabController was unable to instantiate a display or performs a navigation for index "
                               "{0}, ensure that either has been set up as intended.",
                               index);
    }
    if (index < 0) {
        return log.Error(
            "TabController was unable to instantiate a display for index less than 0, this should never happen.");
    }
    if (_currentDisplay && _chacheNonCurrentDisplays)
        _currentDisplay->SetActive(false);
    else
        Destroy(_currentDisplay);

    // A reference into the map, so the assignment below also fills the cache.
    Ref<SceneObject>& pane = _cache[index];
    // Without caching, choosing the same tab again builds a new pane too.
    if (!pane || !_chacheNonCurrentDisplays) {
        pane = Instantiate(tabDisplayTemplates[index], _displayRoot);
        pane->GetTransform().SetLocal({}, {}, Vec3(1)); // at the root's centre, whatever the template's own placement
    }
    _currentDisplay = pane;
    pane->SetActive(true);
}
VORN_REFLECT(TabController, Component) {
    FIELDS(_initializeOnAwake, _silentInitialize, _silentInitializeIndex, _displayRoot, _chacheNonCurrentDisplays,
           tabDisplayTemplates);
    METHOD(Initialize);
}

} // namespace VORN::Tarnox
