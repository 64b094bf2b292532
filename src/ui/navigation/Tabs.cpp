/*
 * Holds the behaviour of tabs in two forms. TabbedSlice switches between panels that exist in its
 * template, and keeps the chosen index in the navigation context. TabController instead makes
 * panes from templates as they are chosen, and may cache them. In both, a radio group's
 * OnIndexChosen drives the switch. TabbedPanel looks after its badge as it is switched on and off,
 * and TabSelectionReporter announces a tab from its button alone.
 */
#include "ui/navigation/Tabs.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void TabbedPanel::ClearNotification() {
    // A badge that does not always clear waits until OnEnable has run once.
    if (_notificationNode && (_alwaysClearNotifications || _visited))
        _notificationNode->ClearNotification();
}

void TabbedPanel::OnEnable() {
    // Nothing sets this back, so one visit counts for the life of the panel.
    _visited = true;
    if (_notificationNode)
        _notificationNode->Owner().SetActive(false);
}

void TabbedPanel::OnDisable() {
    if (_notificationNode)
        _notificationNode->Owner().SetActive(true);
}

void TabbedSlice::OnCreate() {
    Slice::OnCreate();
    if (!_forceSingleActiveTab)
        return;
    bool foundOne = false;
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // With two active panels and foundOne false, the first exchange returns false and leaves
        // its panel on; the second returns true and switches its panel off.
        if (panel->Owner().ActiveInHierarchy() && std::exchange(foundOne, true))
            panel->Owner().SetActive(false);
    }
}

void TabbedSlice::PrepareShow() {
    Slice::PrepareShow();
    // Added before Initialize, so that the starting index also goes through HandleTabSelected if
    // the group raises it.
    _radioGroup->OnIndexChosen.Add(this, &TabbedSlice::HandleTabSelected);
    _radioGroup->InitializeToggles();
    _stateInfo = Payload<TabbedSliceStateInfo>();
    // Without a payload the slice starts on tab 0. The new state goes into the context, so that a
    // later choice is kept there.
    if (!_stateInfo) {
        _stateInfo = New<TabbedSliceStateInfo>();
        NavigationContext->Set(_stateInfo);
    }
    // When this is off, a derived class or the owner has to start the group.
    if (InitializeRadioGroup)
        _radioGroup->Initialize(false, _stateInfo->SelectedIndex);
}

void TabbedSlice::UpdateContext() {
    Slice::UpdateContext();
    // Null until a tab has been chosen.
    if (CurrentTab)
        CurrentTab->UpdateContent();
}

void TabbedSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    if (CurrentTab)
        CurrentTab->ViewFullyShown();
}

void TabbedSlice::HandleTabSelected(int index) {
    // Writes to the state object taken in PrepareShow, which must therefore have run.
    _stateInfo->SelectedIndex = index;
    CurrentTab = _tabPanels.at(index);
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // Every panel goes off before its final state is set, so the chosen one starts afresh even
        // if it was open.
        panel->Owner().SetActive(false);
        panel->Owner().SetActive(panel == CurrentTab);
    }
    // The tap event is raised only once the group counts as initialised.
    if (_eventLibrary && _eventLibrary->PlayGuiTapAudioEvent && _radioGroup->IsInitialized)
        _eventLibrary->PlayGuiTapAudioEvent->Raise();
    if (_tabNavigationChannel)
        _tabNavigationChannel->Raise({UIManager::Navigation().CurrentViewId(), CurrentTab->AnalyticsName});
}

void TabSelectionReporter::OnCreate() {
    // Reads the fields when the button turns on, not when the handler is added.
    _toggleButton->OnToggledOn.Add(this, [this] { _tabNavigationChannel->Raise({_viewId.value, _tabName}); });
}

void TabController::OnCreate() {
    // When this is off, Initialize has to be called from elsewhere.
    if (_initializeOnAwake)
        Initialize();
}

void TabController::Initialize() {
    if (_isInitialized)
        return;
    const Ref<RadioGroup> group = GetComponent<RadioGroup>();
    if (!group) {
        return AppLegacyLoggers::Instance().UI.Error(
            "TabController was unable to fetch a RadioGroup. This is needed to switch between panes.");
    }
    // Set before the group starts, so a nested call to Initialize returns at once.
    _isInitialized = true;
    group->OnIndexChosen.Add(this, &TabController::ChoosePane);
    group->Initialize(_silentInitialize, _silentInitializeIndex);
    // After a silent start the first pane is opened by this direct call.
    if (_silentInitialize)
        ChoosePane(_silentInitializeIndex);
}

void TabController::ChoosePane(int index) {
    const Log& log = AppLegacyLoggers::Instance().UI;
    if (index >= std::ssize(tabDisplayTemplates)) {
        return log.ErrorFormat("TabController was unable to instantiate a display or performs a navigation for index "
                               "{0}, ensure that either has been set up as intended.",
                               index);
    }
    if (index < 0) {
        return log.Error(
            "TabController was unable to instantiate a display for index less than 0, this should never happen.");
    }
    // The old pane goes before the new one is made or shown. Only with caching does it survive,
    // switched off.
    if (_currentDisplay && _cacheNonCurrentDisplays)
        _currentDisplay->SetActive(false);
    else
        Destroy(_currentDisplay);

    Ref<SceneObject>& pane = _cache[index];
    // With caching, a template is instantiated on the first choice of its index, and later choices
    // show that same pane again.
    if (!pane || !_cacheNonCurrentDisplays)
        pane = Instantiate(tabDisplayTemplates[index], _displayRoot);
    _currentDisplay = pane;
    pane->SetActive(true);
}

VORN_REFLECT(TabNavigation) {
    FIELDS(ViewConfigId, Name);
}
// Adds no fields of its own to the typed channel.
VORN_REFLECT(EventChannelTabNavigation, TypedEventChannel<TabNavigation>) {}
VORN_REFLECT(BaseNotificationNode, Component) {}
VORN_REFLECT(TabbedNavigationContext, DefaultNavigationContextBase) {
    FIELD(TabIndex);
}
VORN_REFLECT(TabbedPanel, Component) {
    FIELDS(AnalyticsName, _notificationNode, _alwaysClearNotifications);
}
VORN_REFLECT(TabbedSlice, Slice) {
    FIELDS(_radioGroup, _tabPanels, _forceSingleActiveTab, _tabNavigationChannel, InitializeRadioGroup);
}
VORN_REFLECT(TabSelectionReporter, Component) {
    FIELDS(_tabName, _toggleButton, _tabNavigationChannel, _viewId);
}
// The cache and the current pane are runtime state and are not listed.
VORN_REFLECT(TabController, Component) {
    FIELDS(_initializeOnAwake, _silentInitialize, _silentInitializeIndex, _displayRoot, _cacheNonCurrentDisplays,
           tabDisplayTemplates);
    METHOD(Initialize);
}

} // namespace VORN::Tarnox
