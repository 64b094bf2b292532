#pragma once

#include "content/vantor/ClientManifest.h"
#include "core/Ref.h"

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

/// Fields that a development build would put in place of the client manifest's; an empty one replaces nothing.
struct ClientManifestOverride : MutableClientManifestOverride {
    using TextMap = std::map<std::string, std::string>;

    static std::string Apply(std::string value, std::string fallback);
    /// `value` is a life cycle's name in any case.
    static Vantor::ManifestLifecycle Apply(std::string_view value, Vantor::ManifestLifecycle fallback);
    static TextMap Apply(TextMap overrides, const TextMap& map);

    /// When any field is filled in.
    bool IsEnabled() const { return *this != ClientManifestOverride{}; }
    bool operator==(const ClientManifestOverride&) const = default;

    std::string Experiment;
};

/// Stores an override. This build never loads or applies one.
class ClientManifestOverrideHandler {
public:
    static constexpr const char* StorageFolder = "vantor";
    static constexpr const char* StorageFilename = "manifestoverride";

    Shared<ClientManifestOverride> LoadOverride(bool forceReload) const { return nullptr; }
    Vantor::ClientManifest OverrideManifest(Vantor::ClientManifest manifest) const { return manifest; }
    /// Null until one is saved.
    const Shared<ClientManifestOverride>& Override() const { return _clientManifestOverride; }
    /// A failed write is only logged.
    void SaveOverride(const MutableClientManifestOverride& edited);

private:
    Shared<ClientManifestOverride> _clientManifestOverride;
};

} // namespace VORN::Tarnox
