#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/EventChannelTabNavigation.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

class ToggleButton;

/// Reports each time that a tab's button is switched on.
class TabSelectionReporter : public Component {
    VORN_REFLECTED;

    void OnCreate() override;

    std::string _tabName;
    Ref<ToggleButton> _toggleButton;
    Ref<EventChannelTabNavigation> _tabNavigationChannel;
    ViewConfigId _viewId;
};

} // namespace VORN::Tarnox
