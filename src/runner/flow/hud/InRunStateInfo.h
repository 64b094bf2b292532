#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The payload of "ui_run_view".
struct InRunStateInfo : StateInfo {
    bool ShowChallengeBanner = false;
};

} // namespace VORN::Tarnox
