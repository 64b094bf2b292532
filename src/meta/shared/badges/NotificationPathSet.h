#pragma once

#include <string>
#include <vector>

#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

/// One path of a badge that sums several.
struct NotificationPathSet {
    std::string Path;
    bool IncludeSeen = false;
};

} // namespace VORN::Tarnox
