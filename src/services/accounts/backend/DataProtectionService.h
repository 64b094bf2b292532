#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/DataProcessingResponse.h"
#include "services/accounts/backend/DeleteDataRequest.h"

namespace VORN::Tarnox {

/// The export and the deletion of the player's data. A request answers 409 while there is a job.
class DataProtectionService : public AppServiceBase {
public:
    DataProtectionService() : AppServiceBase("data_protection") {}

    Task<DataProcessingResponse> RequestDownload() const;
    Task<DataProcessingResponse> RequestDeletion(const DeleteDataRequest& request) const;
    Task<DataProcessingResponse> GetStatus() const;
};

} // namespace VORN::Tarnox
