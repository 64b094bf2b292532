/*
 * Chooses between an address from the manifest and a built-in fallback, and opens it for the
 * stores.
 */
#include "content/device/AbstractStoreImplementation.h"

#include "content/gamedata/ManifestExtensions.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/Urls.h"
#include "platform/UrlOpener.h"

namespace VORN::Tarnox {

std::string AbstractStoreImplementation::WebAddress(const std::string& key, const std::string& fallback) {
    const std::string url = ManifestExtensions::GetMetadata(VantorHelperAsync::Instance().Manifest, key, fallback);
    // Both tests apply to the manifest's address. `fallback` is returned as given when one fails,
    // so callers must pass one that can be opened.
    return Network::IsWebAddress(url) && Platform::UrlOpener::IsAllowed(url) ? url : fallback;
}

void AbstractStoreImplementation::OpenURL(const std::string& key, const std::string& fallback) {
    Platform::UrlOpener::Open(WebAddress(key, fallback));
}

} // namespace VORN::Tarnox
