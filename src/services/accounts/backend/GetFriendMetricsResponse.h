/*
 * Carries the friends' metrics next to what BaseResponse holds; the list starts empty.
 */
#pragma once

#include "records/accounts/FriendMetrics.h"
#include "records/accounts/MetaPlayer.h"
#include "services/accounts/backend/BaseResponse.h"

namespace VORN::Tarnox {

struct GetFriendMetricsResponse : BaseResponse {
    std::vector<FriendMetrics> metrics;
};

} // namespace VORN::Tarnox
