#include "services/accounts/backend/FriendsService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<GetFriendsResponse> FriendsService::GetFriends() const {
    return CallGet<GetFriendsResponse>("friends", "/v2.0");
}

Task<BaseResponse> FriendsService::PostMetrics(const PostMetricsRequest& data) const {
    return CallPost<BaseResponse>("metrics", data);
}

Task<GetFriendMetricsResponse> FriendsService::GetFriendMetrics(const GetFriendMetricsRequest& data) const {
    return CallPost<GetFriendMetricsResponse>("metrics/friends", data);
}

} // namespace VORN::Tarnox
