/*
 * Holds the answer to both Top Run calls, creating and fetching.
 */
#pragma once

#include "core/Ref.h"
#include "services/accounts/backend/BaseResponse.h"

namespace VORN::Tarnox {

class TopRunGroup;

struct TournamentResponse : BaseResponse {
    Shared<TopRunGroup> group;
};

} // namespace VORN::Tarnox
