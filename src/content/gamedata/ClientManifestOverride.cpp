#include "content/gamedata/ClientManifestOverride.h"

#include "content/gamedata/MutableClientManifestOverride.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "json/SerializedAs.h"

#include <algorithm>
#include <array>

namespace VORN::Tarnox {

ClientManifestOverride::ClientManifestOverride(const MutableClientManifestOverride& edited)
    : _game(edited.Game), _secret(edited.Secret), _version(edited.Version), _platform(edited.Platform),
      _lifecycle(edited.Lifecycle), _gameData(edited.GameData), _assetBundle(edited.AssetBundle) {}

bool ClientManifestOverride::IsEnabled() const {
    return std::ranges::any_of(
        std::array{&_game, &_secret, &_version, &_platform, &_lifecycle, &_gameData, &_experiment, &_assetBundle},
        [](const std::string* field) { return !field->empty(); });
}

std::string ClientManifestOverride::Apply(std::string value, std::string fallback) {
    return value.empty() ? std::move(fallback) : std::move(value);
}

Vantor::ManifestLifecycle ClientManifestOverride::Apply(std::string_view value, Vantor::ManifestLifecycle fallback) {
    for (const Type::Member& member : TypeOf<Vantor::ManifestLifecycle>().Members) {
        if (EqualsIgnoreCase(member.Name, value))
            return static_cast<Vantor::ManifestLifecycle>(member.Value);
    }
    return fallback;
}

ClientManifestOverride::TextMap ClientManifestOverride::Apply(TextMap overrides, const TextMap& map) {
    overrides.insert(map.begin(), map.end());
    return overrides;
}

VORN_REFLECT(ClientManifestOverride) {
    FIELD(_game, SerializedAs("game"));
    FIELD(_secret, SerializedAs("secret"));
    FIELD(_version, SerializedAs("version"));
    FIELD(_platform, SerializedAs("platform"));
    FIELD(_lifecycle, SerializedAs("lifecycle"));
    FIELD(_gameData, SerializedAs("gameData"));
    FIELD(_experiment, SerializedAs("experiment"));
    FIELD(_assetBundle, SerializedAs("assetBundle"));
}

} // namespace VORN::Tarnox
