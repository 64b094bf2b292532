#pragma once

#include "meta/base/popups/PopupOpening.h"
#include "ui/navigation/StateInfo.h"
#include <string_view>

namespace VORN::Tarnox {

struct CalendarInstanceData;

/// The calendar that the calendar popup shows.
struct CalendarStateInfo : StateInfo {
    Shared<CalendarInstanceData> InstanceData;
};

} // namespace VORN::Tarnox
