#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/GetFriendMetricsRequest.h"
#include "services/accounts/backend/GetFriendMetricsResponse.h"
#include "services/accounts/backend/GetFriendsResponse.h"
#include "services/accounts/backend/PostMetricsRequest.h"

namespace VORN::Tarnox {

class FriendsService : public AppServiceBase {
public:
    FriendsService() : AppServiceBase("friends") {}
    Task<GetFriendsResponse> GetFriends() const;
    Task<BaseResponse> PostMetrics(const PostMetricsRequest& data) const;
    Task<GetFriendMetricsResponse> GetFriendMetrics(const GetFriendMetricsRequest& data) const;
};

} // namespace VORN::Tarnox
