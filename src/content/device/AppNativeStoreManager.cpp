#include "content/device/AppNativeStoreManager.h"

#include "content/gamedata/ManifestExtensions.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/Urls.h"
#include "platform/UrlOpener.h"

namespace VORN::Tarnox {
namespace {

/// The manifest comes from a server, so nothing but a web address is taken from it.
std::string WebAddress(const std::string& key, const std::string& fallback) {
    const std::string url = ManifestExtensions::GetMetadata(VantorHelperAsync::Instance().Manifest, key, fallback);
    return Network::IsWebAddress(url) && Platform::UrlOpener::IsAllowed(url) ? url : fallback;
}

} // namespace

void AbstractStoreImplementation::OpenURL(const std::string& key, const std::string& fallback) {
    Platform::UrlOpener::Open(WebAddress(key, fallback));
}

std::string AppNativeStoreManager::GetTermsAndConditionsUrl() const {
    return WebAddress("terms_url", TermsOfService);
}

std::string AppNativeStoreManager::GetPrivacyPolicyUrl() const {
    return WebAddress("privacy_policy_url", PrivacyPolicy);
}

std::string AppNativeStoreManager::GetSupportUrl() const {
    return WebAddress("support_url", Support);
}

} // namespace VORN::Tarnox
