/*
 * Forwards both steps of an account link to the tournament and challenge managers.
 */
#include "meta/challenges/ChallengesLinkedAccountRefresh.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

AnyTask ChallengesLinkedAccountRefresh::Fetch() {
    // Forcing skips the check whether an update is due, but a network is still needed.
    return AppManagers::TopRun().FetchAndSetTournamentAsync(true);
}

Task<> ChallengesLinkedAccountRefresh::Submit() {
    return AppManagers::Challenges().ProgressTracker.SubmitChallengesProgress(std::nullopt);
}

} // namespace VORN::Tarnox
