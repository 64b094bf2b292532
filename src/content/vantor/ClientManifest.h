#pragma once

#include <map>
#include <string>
#include <vector>

namespace VORN::Vantor {

/// Where an application version stands in its life. The names are those of the JSON form.
enum class ManifestLifecycle { unknown, planned, testing, development, qa, production, deprecated, canceled, retired };

struct AssetCatalogsVersion {
    std::string BuildIdentifier;
    std::string ContentTag;
};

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

inline constexpr const char* DefaultVariant = "default";

/// Which manifest is asked for.
struct ClientIdentifier {
    bool IsVariant() const { return Variant != DefaultVariant; }
    ClientIdentifier WithVariant(std::string variant) const {
        return {Game, Version, Platform, Secret, std::move(variant)};
    }
    ClientIdentifier WithoutVariant() const { return WithVariant(DefaultVariant); }
    /// Leaves out the secret.
    std::string ToString() const { return Game + "/" + Version + "/" + Platform + " (" + Variant + ")"; }
    bool operator==(const ClientIdentifier&) const = default;

    std::string Game;
    std::string Version;
    std::string Platform;
    std::string Secret;
    std::string Variant = DefaultVariant;
};

struct ClientExperiment {
    static ClientExperiment Default() { return {}; }
    std::string ToString() const { return Experiment + "/" + Variant; }
    bool operator==(const ClientExperiment&) const = default;

    std::string Experiment = "default";
    std::string Variant = DefaultVariant;
};

} // namespace VORN::Vantor
