#include "services/accounts/backend/ChallengesService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/Urls.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<ChallengeResponse> ChallengesService::CreateChallengeGroup(const CreateChallengeGroupRequest& request) const {
    return CallPost<ChallengeResponse>("challenge/group", request);
}

Task<ChallengeResponse> ChallengesService::GetChallengeGroup(std::string challengeID) const {
    const std::string path = "challenge/" + Network::EscapeSegment(challengeID) + "/group";
    co_return co_await CallGet<ChallengeResponse>(path, "/v2.0");
}

Task<BaseResponse> ChallengesService::SubmitNewHighScores(const SubmitChallengeScoresRequest& request) const {
    return CallPost<BaseResponse>("challenge/score", request);
}

} // namespace VORN::Tarnox
