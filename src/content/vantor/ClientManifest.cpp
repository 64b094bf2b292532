/*
 * Checks a client manifest for completeness, looks up content tags in it and lists its lifecycle
 * values for reflection.
 */
#include "content/vantor/ClientManifest.h"

#include "content/vantor/AssetCatalogsVersion.h"
#include "core/Reflect.h"

namespace VORN::Vantor {

bool ClientManifest::IsValid() const {
    return !Game.empty() && !Secret.empty() && !Version.empty() && !Platform.empty() &&
           Lifecycle != ManifestLifecycle::unknown;
}

std::string ClientManifest::GetAssetCatalogsContentTag(std::string_view buildId) const {
    // The first entry wins when a build is listed twice. An empty id gets an empty tag even if an
    // entry has an empty identifier.
    const auto found = std::ranges::find(AssetCatalogs, buildId, &AssetCatalogsVersion::BuildIdentifier);
    return found != AssetCatalogs.end() && !buildId.empty() ? found->ContentTag : "";
}

VORN_ENUM(ManifestLifecycle, unknown, planned, testing, development, qa, production, deprecated, canceled, retired);

} // namespace VORN::Vantor
