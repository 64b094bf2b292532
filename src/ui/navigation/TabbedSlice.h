#pragma once

#include "ui/navigation/EventChannelTabNavigation.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

class RadioGroup;

/// A slice whose radio group switches between the panels of its template.
class TabbedSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void ViewFullyShown() override;

    bool InitializeRadioGroup = true; ///< Whether `PrepareShow` opens the tab.
    Ref<TabbedPanel> CurrentTab;

protected:
    void OnCreate() override;
    virtual void HandleTabSelected(int index);

    Ref<RadioGroup> _radioGroup;
    std::vector<Ref<TabbedPanel>> _tabPanels; ///< One for each button.
    Shared<TabbedSliceStateInfo> _stateInfo;

private:
    VORN_REFLECTED;

    bool _forceSingleActiveTab = false;
    Ref<EventChannelTabNavigation> _tabNavigationChannel; ///< May be unset.
};

} // namespace VORN::Tarnox
