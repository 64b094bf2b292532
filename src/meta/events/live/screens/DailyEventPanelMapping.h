#pragma once

#include <string>
#include <vector>

#include "ui/navigation/Slice.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

class DailyEventPanel;

/// Which panel shows a daily event, and under which name the analytics hear of it.
struct DailyEventPanelMapping {
    std::string EventId;
    std::string AnalyticsName;
    Ref<DailyEventPanel> Panel; ///< Its template.
};

} // namespace VORN::Tarnox
