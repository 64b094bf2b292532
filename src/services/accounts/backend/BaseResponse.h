#pragma once

#include "core/DateTime.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

struct BaseResponse : RestResponse {
    DateTime ts;
    std::string error;
    int kind = 0; ///< Each service has its own codes.
};

} // namespace VORN::Tarnox
