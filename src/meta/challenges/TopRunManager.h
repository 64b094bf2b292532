#pragma once

#include "core/Event.h"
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
    /// The tournament's country: the one chosen before, else the consent region when the game lists it, else "cz".
    /// It is kept from the first answer on. Empty before a profile is loaded.
    // TODO(top-run): the rest of the tournament.
    std::string CurrentCountry() const;

    /// With the bracket of a tournament reward that the player collected: "champion", "diamond", "gold" or "none".
    Event<std::string> OnCollectTopRunReward;
};

} // namespace VORN::Tarnox
