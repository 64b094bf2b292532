#pragma once

#include "core/Ref.h"
#include "records/accounts/FriendMetrics.h"
#include "services/accounts/backend/BaseResponse.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

struct ChallengeGroup;

struct ChallengeResponse : BaseResponse {
    Shared<ChallengeGroup> Group;
};

} // namespace VORN::Tarnox
