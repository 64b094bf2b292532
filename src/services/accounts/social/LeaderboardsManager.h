#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "records/challenges/Milestone.h"

namespace VORN::Tarnox {

/// Keeps the friends leaderboard. Owned by `AppManagers`.
// TODO(leaderboards): the manager itself; until then it answers as if the feature had nothing on.
class LeaderboardsManager : public Trackable {
public:
    void GetRunMilestones(Milestones& list, int64_t currentScore) const {}
    Task<> RefreshLeaderboards() { co_return; }
    void Initialize() {}
};

} // namespace VORN::Tarnox
