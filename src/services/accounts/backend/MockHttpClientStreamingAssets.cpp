#include "services/accounts/backend/MockHttpClientStreamingAssets.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailResponse.h"

namespace VORN::Tarnox {

MockHttpClientStreamingAssets::MockHttpClientStreamingAssets(std::string serviceName)
    : MockHttpClientBase(std::move(serviceName), Platform::Folders::BuiltIn()) {}

} // namespace VORN::Tarnox
