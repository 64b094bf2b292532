#pragma once

#include <string>

namespace VORN::Tarnox {

struct ClientManifestOverride;

/// The form of an override that a tool edits.
struct MutableClientManifestOverride {
    /// Only when every field is filled in.
    bool IsEnabled() const;
    bool IsEqual(const ClientManifestOverride& other) const;
    bool operator==(const MutableClientManifestOverride&) const = default;

    std::string Game;
    std::string Secret;
    std::string Version;
    std::string Platform;
    std::string Lifecycle;
    std::string GameData;
    std::string AssetBundle;
};

} // namespace VORN::Tarnox
