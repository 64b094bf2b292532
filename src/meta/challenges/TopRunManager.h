#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "records/challenges/Milestone.h"

namespace VORN::Tarnox {

/// Runs the weekly country tournament. Owned by `AppManagers`.
// TODO(top-run): the manager itself; until then it answers as if the feature had nothing on.
class TopRunManager : public Trackable {
public:
    void GetRunMilestone(Milestones& list, int64_t currentScore) const {}
    void Initialize() {}
    Task<bool> FetchAndSetTournamentAsync(bool forceUpdate) { co_return false; }
    std::string CurrentCountry() const { return {}; }
};

} // namespace VORN::Tarnox
