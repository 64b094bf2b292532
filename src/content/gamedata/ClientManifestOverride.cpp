#include "content/gamedata/ClientManifestOverride.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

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
    FIELD(Game, SerializedAs("game"));
    FIELD(Secret, SerializedAs("secret"));
    FIELD(Version, SerializedAs("version"));
    FIELD(Platform, SerializedAs("platform"));
    FIELD(Lifecycle, SerializedAs("lifecycle"));
    FIELD(GameData, SerializedAs("gameData"));
    FIELD(Experiment, SerializedAs("experiment"));
    FIELD(AssetBundle, SerializedAs("assetBundle"));
}

} // namespace VORN::Tarnox
