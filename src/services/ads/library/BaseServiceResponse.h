#pragma once

#include "core/Task.h"

namespace VORN::Ads {

enum class ResponseStatus { Timeout, Success, Cancel };

struct BaseServiceResponse {
    ResponseStatus Status = ResponseStatus::Timeout;
    int Id = 0;                ///< Of the request.
    int64_t ElapsedTimeMS = 0; ///< Of the last attempt.
};

} // namespace VORN::Ads
