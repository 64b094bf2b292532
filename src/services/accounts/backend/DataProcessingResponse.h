#pragma once

#include "services/accounts/backend/BaseResponse.h"
#include "services/accounts/backend/DataProcessingJob.h"

namespace VORN::Tarnox {

struct DataProcessingResponse : BaseResponse {
    std::optional<DataProcessingJob> Job;
};

} // namespace VORN::Tarnox
