/*
 * Opens one panel at a time and remembers which in the navigation context. PrepareShow finds or
 * makes the state object and starts the radio group at its index. From then on HandleTabSelected
 * records each choice, switches the panels and reports the change.
 */
#include "ui/navigation/TabbedSlice.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void TabbedSlice::OnCreate() {
    Slice::OnCreate();
    if (!_forceSingleActiveTab)
        return;
    bool foundOne = false;
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // Only active panels reach the exchange. It returns false for the first, which stays on,
        // and true for later ones, which go off.
        if (panel->Owner().ActiveInHierarchy() && std::exchange(foundOne, true))
            panel->Owner().SetActive(false);
    }
}

void TabbedSlice::PrepareShow() {
    Slice::PrepareShow();
    _radioGroup->OnIndexChosen.Add(this, &TabbedSlice::HandleTabSelected);
    _radioGroup->InitializeToggles();
    _stateInfo = Payload<TabbedSliceStateInfo>();
    if (!_stateInfo) {
        _stateInfo = New<TabbedSliceStateInfo>();
        // The context shares this object, so later choices written to SelectedIndex show up there.
        NavigationContext->Set(_stateInfo);
    }
    if (InitializeRadioGroup)
        _radioGroup->Initialize(false, _stateInfo->SelectedIndex);
}

void TabbedSlice::UpdateContext() {
    Slice::UpdateContext();
    if (CurrentTab)
        CurrentTab->UpdateContent();
}

void TabbedSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    if (CurrentTab)
        CurrentTab->ViewFullyShown();
}

void TabbedSlice::HandleTabSelected(int index) {
    _stateInfo->SelectedIndex = index;
    // Throws if the index has no panel.
    CurrentTab = _tabPanels.at(index);
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // Even the panel already open goes off first, so choosing it again restarts it.
        panel->Owner().SetActive(false);
        panel->Owner().SetActive(panel == CurrentTab);
    }
    if (_eventLibrary && _eventLibrary->PlayGuiTapAudioEvent && _radioGroup->IsInitialized)
        _eventLibrary->PlayGuiTapAudioEvent->Raise();
    if (_tabNavigationChannel)
        _tabNavigationChannel->Raise({UIManager::Navigation().CurrentViewId(), CurrentTab->AnalyticsName});
}
VORN_REFLECT(TabbedSlice, Slice) {
    FIELDS(_radioGroup, _tabPanels, _forceSingleActiveTab, _tabNavigationChannel, InitializeRadioGroup);
}

} // namespace VORN::Tarnox
