#pragma once

#include "content/vantor/AssetCatalogsVersion.h"

#include <map>
#include <string>
#include <vector>

namespace VORN::Vantor {

/// Where an application version stands in its life. The names are those of the JSON form.
enum class ManifestLifecycle { unknown, planned, testing, development, qa, production, deprecated, canceled, retired };

/// What the content service tells one version of the game on one platform.
struct ClientManifest {
    bool IsValid() const;
    /// Empty when the build is not listed.
    std::string GetAssetCatalogsContentTag(std::string_view buildId) const;

    std::string Game;
    std::string Secret;
    std::string Version;
    std::string Platform;
    ManifestLifecycle Lifecycle = ManifestLifecycle::unknown;
    std::string Gamedata; ///< The key of the current set; may be empty.
    std::vector<AssetCatalogsVersion> AssetCatalogs;
    std::map<std::string, std::string> Services; ///< Base addresses by service id.
    std::map<std::string, std::string> Metadata;
};

} // namespace VORN::Vantor
