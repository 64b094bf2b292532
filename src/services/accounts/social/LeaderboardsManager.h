#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Keeps the friends leaderboard. Owned by `AppManagers`.
// TODO(leaderboards): the manager itself; until then it answers as if the feature had nothing on.
class LeaderboardsManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
