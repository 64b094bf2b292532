#pragma once

#include "core/Ref.h"
#include "records/accounts/FriendMetrics.h"
#include "services/accounts/backend/BaseResponse.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

class TopRunGroup;

struct TournamentResponse : BaseResponse {
    Shared<TopRunGroup> group;
};

} // namespace VORN::Tarnox
