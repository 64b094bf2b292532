#pragma once

#include <string>

namespace VORN::Tarnox {

class ClientManifestOverride;

/// The form of an override that a tool edits. It has no experiment.
struct MutableClientManifestOverride {
    MutableClientManifestOverride() = default;
    /// Takes the override's seven fields.
    explicit MutableClientManifestOverride(const ClientManifestOverride& stored);

    /// Only when every field is filled in.
    bool IsEnabled() const;
    /// The seven fields, exactly.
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
