/*
 * Answers the providers' shared questions about age and network from the app-wide managers, and
 * logs their failures.
 */
#include "services/accounts/social/SocialProvider.h"

#include "content/device/AppNetwork.h"
#include "foundation/reporting/TarnoxException.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

bool SocialProvider::AgeAllowsSocialProviders() {
    return AppManagers::DataProtection().AreSocialProvidersAllowed();
}

bool SocialProvider::IsNetworkAvailable() {
    return AppCore::Network().IsAvailable();
}

// The original error travels inside the new exception, so the log shows both the failed step and
// its cause.
void SocialProvider::LogWrapped(const Log& logger, const std::string& message, const std::exception_ptr& error) {
    logger.Exception(std::make_exception_ptr(TarnoxException(message, error)));
}

} // namespace VORN::Tarnox
