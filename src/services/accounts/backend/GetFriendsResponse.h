/*
 * Carries a list of friends and a total on top of BaseResponse.
 */
#pragma once

#include "core/Ref.h"
#include "records/accounts/MetaPlayer.h"
#include "services/accounts/backend/BaseResponse.h"

namespace VORN::Tarnox {

struct GetFriendsResponse : BaseResponse {
    // An absent list stays distinct from an empty one.
    std::optional<std::vector<Shared<FriendMetaPlayer>>> friends;
    int total = 0;
};

} // namespace VORN::Tarnox
