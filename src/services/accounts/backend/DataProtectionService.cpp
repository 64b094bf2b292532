#include "services/accounts/backend/DataProtectionService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<DataProcessingResponse> DataProtectionService::RequestDownload() const {
    return CallPost<DataProcessingResponse>("gdpr/assemble", JsonDict());
}

Task<DataProcessingResponse> DataProtectionService::RequestDeletion(const DeleteDataRequest& request) const {
    return CallPost<DataProcessingResponse>("gdpr/delete", request);
}

Task<DataProcessingResponse> DataProtectionService::GetStatus() const {
    return CallGet<DataProcessingResponse>("gdpr/status");
}

} // namespace VORN::Tarnox
