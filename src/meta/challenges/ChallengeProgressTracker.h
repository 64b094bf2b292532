#pragma once

#include "core/Task.h"
#include "meta/challenges/IChallengeProgressProvider.h"
#include "records/challenges/ChallengeRunResult.h"
#include <optional>
#include <vector>

namespace VORN::Tarnox {

/// Collects the score providers, gives each finished run to all of them and sends their unsent scores in one request.
class ChallengeProgressTracker {
public:
    void RegisterProgressProvider(IChallengeProgressProvider* provider);
    /// After a run: adds it to every provider's scores and sends those of the providers whose scores it changed.
    /// None (after a sign-in): sends whatever is unsent. Only the providers that were sent hear of the outcome.
    Task<> SubmitChallengesProgress(std::optional<ChallengeRunResult> run);
    /// Adds a finished run to every provider's scores at once, so that the end screen shows them; returns the
    /// providers whose scores it changed, for `SubmitChangedProgress` to send once the services are free.
    std::vector<IChallengeProgressProvider*> CountRun(const ChallengeRunResult& run);
    /// Sends the unsent scores of those providers in one request; each of them hears of the outcome.
    Task<> SubmitChangedProgress(std::vector<IChallengeProgressProvider*> changed);
    /// Sends that provider's unsent scores alone.
    Task<> SubmitLocalChallengeProgress(IChallengeProgressProvider* provider);

private:
    std::vector<IChallengeProgressProvider*> _progressProviders;
};

} // namespace VORN::Tarnox
