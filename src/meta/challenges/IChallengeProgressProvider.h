#pragma once

#include <optional>
#include <vector>

#include "records/challenges/ChallengeRunResult.h"
#include "services/accounts/backend/ChallengeScore.h"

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

} // namespace VORN::Tarnox
