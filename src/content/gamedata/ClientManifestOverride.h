#pragma once

#include "content/vantor/ClientManifest.h"
#include "core/Type.h"

#include <map>
#include <string>

namespace VORN::Tarnox {

struct MutableClientManifestOverride;

/// Fields that a development build would put in place of the client manifest's; an empty one replaces nothing.
class ClientManifestOverride {
public:
    using TextMap = std::map<std::string, std::string>;

    ClientManifestOverride() = default;
    /// Takes the seven fields of the editable form; the experiment stays unset.
    explicit ClientManifestOverride(const MutableClientManifestOverride& edited);

    static std::string Apply(std::string value, std::string fallback);
    /// `value` is a life cycle's name in any case; one that names none gives the fallback.
    static Vantor::ManifestLifecycle Apply(std::string_view value, Vantor::ManifestLifecycle fallback);
    /// A copy of `map` with every entry of `overrides` set over it.
    static TextMap Apply(TextMap overrides, const TextMap& map);

    /// When any field is filled in.
    bool IsEnabled() const;

    const std::string& Game() const { return _game; }
    const std::string& Secret() const { return _secret; }
    const std::string& Version() const { return _version; }
    const std::string& Platform() const { return _platform; }
    const std::string& Lifecycle() const { return _lifecycle; } ///< A life cycle's name.
    const std::string& GameData() const { return _gameData; }   ///< A game-data key.
    const std::string& Experiment() const { return _experiment; }
    const std::string& AssetBundle() const { return _assetBundle; }

private:
    VORN_REFLECTED;

    std::string _game;
    std::string _secret;
    std::string _version;
    std::string _platform;
    std::string _lifecycle;
    std::string _gameData;
    std::string _experiment;
    std::string _assetBundle;
};

} // namespace VORN::Tarnox
