#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Marks a reward screen's navigation as that of a season-hunt tier.
// TODO(season-hunt): what the season's reward screens need of the tier.
struct SeasonHuntRewardStateInfo : StateInfo {};

} // namespace VORN::Tarnox
