#pragma once

#include "core/Ref.h"
#include "services/accounts/backend/BaseResponse.h"

namespace VORN::Tarnox {

struct ChallengeGroup;

struct ChallengeResponse : BaseResponse {
    Shared<ChallengeGroup> Group;
};

} // namespace VORN::Tarnox
