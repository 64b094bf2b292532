#include "content/gamedata/ClientManifestOverride.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "json/JsonApi.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

bool MutableClientManifestOverride::IsEnabled() const {
    return std::ranges::none_of(std::array{&Game, &Secret, &Version, &Platform, &Lifecycle, &GameData, &AssetBundle},
                                [](const std::string* field) { return field->empty(); });
}

bool MutableClientManifestOverride::IsEqual(const ClientManifestOverride& other) const {
    return *this == static_cast<const MutableClientManifestOverride&>(other);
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

void ClientManifestOverrideHandler::SaveOverride(const MutableClientManifestOverride& edited) {
    _clientManifestOverride = New<ClientManifestOverride>(ClientManifestOverride{edited});
    try {
        FileStorage storage(Platform::Folders::Persistent() / StorageFolder,
                            LogChannels::Engine("storage", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
        storage.WriteTransactional(StorageFilename, Convert::ToStream(JsonApi::Serialize(*_clientManifestOverride)));
    } catch (...) {
        EngineLog::Error(DescribeException(std::current_exception()));
    }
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
