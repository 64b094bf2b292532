#pragma once

#include "core/Task.h"
#include "records/challenges/ChallengeRunResult.h"
#include "services/accounts/backend/ServiceRecords.h"

#include <optional>
#include <vector>

namespace VORN::Tarnox {

/// Whatever keeps scores that runs raise and the backend collects: the challenges and the tournament.
class IChallengeProgressProvider {
public:
    virtual ~IChallengeProgressProvider() = default;
    /// Adds the run to the provider's own scores; true when any changed.
    virtual bool UpdateLocalChallengeProgress(const ChallengeRunResult& run) = 0;
    /// It holds scores that the backend has not been sent.
    virtual bool ShouldSubmitProgress() const { return false; }
    virtual std::vector<ChallengeScore> PackChallengeProgressForSubmission() const { return {}; }
    /// The backend took the packed scores.
    virtual void OnProgressSubmitSuccess() {}
    virtual void OnProgressSubmitFailed() {}
};

/// Collects the score providers, gives each finished run to all of them and sends their unsent scores in one request.
class ChallengeProgressTracker {
public:
    void RegisterProgressProvider(IChallengeProgressProvider* provider);
    /// After a run: adds it to every provider's scores and sends those of the providers whose scores it changed.
    /// None (after a sign-in): sends whatever is unsent. Only the providers that were sent hear of the outcome.
    Task<> SubmitChallengesProgress(std::optional<ChallengeRunResult> run);
    /// Sends that provider's unsent scores alone.
    Task<> SubmitLocalChallengeProgress(IChallengeProgressProvider* provider);

private:
    std::vector<IChallengeProgressProvider*> _progressProviders;
};

} // namespace VORN::Tarnox
