#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/CreateChallengeGroupRequest.h"
#include "services/accounts/backend/SubmitChallengeScoresRequest.h"

namespace VORN::Tarnox {

class ChallengesService : public AppServiceBase {
public:
    ChallengesService() : AppServiceBase("challenge") {}
    Task<ChallengeResponse> CreateChallengeGroup(const CreateChallengeGroupRequest& request) const;
    /// Fails with `ArgumentException` for the ids "." and "..".
    Task<ChallengeResponse> GetChallengeGroup(std::string challengeID) const;
    Task<BaseResponse> SubmitNewHighScores(const SubmitChallengeScoresRequest& request) const;
};

} // namespace VORN::Tarnox
