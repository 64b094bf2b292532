#pragma once

#include "records/accounts/LeaderboardMetaPlayer.h"

namespace VORN::Tarnox {

/// A built-in rival from the game data, whose picture is an asset named after it.
struct DefaultLeaderboardMetaPlayer : LeaderboardMetaPlayer {};

} // namespace VORN::Tarnox
