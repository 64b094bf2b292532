#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Marks a reward screen's navigation as that of a season-hunt tier: the screen shows the season's title and token.
struct SeasonHuntRewardStateInfo : StateInfo {};

} // namespace VORN::Tarnox
