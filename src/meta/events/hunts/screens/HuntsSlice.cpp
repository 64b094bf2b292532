/*
 * Maps the view's fixed tab indices to the radio group's buttons, which start one later while
 * there is no season panel. `OnCreate` builds the panel list in button order, `PrepareShow` picks
 * the first tab, and `HandleTabSelected` stores each choice as a tab index again.
 */
#include "meta/events/hunts/screens/HuntsSlice.h"

#include "core/Reflect.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/ToggleButton.h"

#include <algorithm>

namespace VORN::Tarnox {

void HuntsSlice::OnCreate() {
    if (_seasonTab)
        _seasonTab->SetActive(HasSeasonTab());
    _tabPanels.clear();
    if (HasSeasonTab())
        _tabPanels.push_back(_seasonPanel);
    _tabPanels.push_back(_wordHuntPanel);
    _tabPanels.push_back(_dailyEventPanel);
    for (const Ref<TabbedPanel>& panel : _tabPanels)
        panel->Owner().SetActive(false);
    // Set before the base call; `PrepareShow` initialises the group itself, once the starting tab
    // is known.
    InitializeRadioGroup = false;
    TabbedSlice::OnCreate();
}

// Without a season panel, tab 2 gives button 1, and tab 0 is clamped to 1 and gives button 0.
int HuntsSlice::ButtonIndex(int tabIndex) const {
    const int first = HasSeasonTab() ? SeasonTabIndex : WordHuntTabIndex;
    return std::clamp(tabIndex, first, DailyEventTabIndex) - first;
}

int HuntsSlice::TabIndex(int buttonIndex) const {
    return buttonIndex + (HasSeasonTab() ? SeasonTabIndex : WordHuntTabIndex);
}

void HuntsSlice::PrepareShow() {
    const bool tabRequested = Payload<TabbedSliceStateInfo>() != nullptr;
    TabbedSlice::PrepareShow();
    // Without a season to show, a screen opened without a tab starts on the word hunt.
    const SeasonHunt* season = AppManagers::SeasonHunt().CurrentSeasonHunt.get();
    if (!tabRequested && (!season || !season->Data))
        _stateInfo->SelectedIndex = WordHuntTabIndex;
    _radioGroup->Initialize(false, ButtonIndex(_stateInfo->SelectedIndex));
}

void HuntsSlice::HandleTabSelected(int index) {
    TabbedSlice::HandleTabSelected(index);
    // Assigned after the base call, so the stored value ends up as a tab index, not a button
    // index.
    _stateInfo->SelectedIndex = TabIndex(index);
}

VORN_REFLECT(HuntsSlice, TabbedSlice) {
    FIELDS(_seasonTab, _seasonPanel, _wordHuntPanel, _dailyEventPanel);
}

} // namespace VORN::Tarnox
