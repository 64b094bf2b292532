#include "content/device/AppNativeStoreManager.h"

namespace VORN::Tarnox {

std::string AppNativeStoreManager::GetTermsAndConditionsUrl() const {
    return AbstractStoreImplementation::WebAddress("terms_url", TermsOfService);
}

std::string AppNativeStoreManager::GetPrivacyPolicyUrl() const {
    return AbstractStoreImplementation::WebAddress("privacy_policy_url", PrivacyPolicy);
}

std::string AppNativeStoreManager::GetSupportUrl() const {
    return AbstractStoreImplementation::WebAddress("support_url", Support);
}

} // namespace VORN::Tarnox
