#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// For "ui_update_app_popup_view", which can be closed when it is opened without one.
struct UpdateAppViewInfo : StateInfo {
    bool ShowCloseButton = false;
};

} // namespace VORN::Tarnox
