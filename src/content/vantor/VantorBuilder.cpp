#include "content/vantor/VantorBuilder.h"

#include "core/Reflect.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/FileStorageFactory.h"
#include "foundation/storage/Paths.h"
#include "platform/Folders.h"

namespace VORN::Vantor {

std::string DefaultVantorSettingsPlatform::ToString(Kind kind) {
    return kind == Kind::Android ? "android" : kind == Kind::IOS ? "ios" : "standalone";
}

void DefaultVantorSettings::MergeSettings(const DefaultVantorSettings& other) {
    using Self = DefaultVantorSettings;
    for (const auto text :
         {&Self::Game, &Self::Secret, &Self::Version, &Self::ForcedGamedataReference, &Self::PersistantPath,
          &Self::BuiltinPath, &Self::HostnameManifests, &Self::HostnameGamedata, &Self::HostnameGamedataReferences}) {
        if (!IsBlank(other.*text))
            this->*text = other.*text;
    }
    if (other.Platform != DefaultVantorSettingsPlatform::Kind::Default)
        Platform = other.Platform;
}

ClientIdentifier DefaultVantorSettings::MakeClientIdentifier() const {
    return {Game, Version, DefaultVantorSettingsPlatform::ToString(Platform), Secret};
}

GamedataIdentifier DefaultVantorSettings::MakeForcedGamedataIdentifier() const {
    return IsBlank(ForcedGamedataReference) ? GamedataIdentifier{} : GamedataIdentifier{Game, ForcedGamedataReference};
}

Shared<DefaultVantorService> DefaultVantorBuilder::FromLoadSettings(const Log& logger,
                                                                    Shared<Network::IHttpRequester> requester) {
    return FromSettings(*Settings::Fetch<DefaultVantorSettings>(), logger, std::move(requester));
}

Shared<DefaultVantorService> DefaultVantorBuilder::FromSettings(const DefaultVantorSettings& settings,
                                                                const Log& logger,
                                                                Shared<Network::IHttpRequester> requester) {
    if (!requester)
        throw ArgumentException("IHttpRequester cannot be null");
    const auto downloader = New<HttpDownloader>(logger, std::move(requester));
    const FileStorageFactory stored(logger, Paths::Join({Platform::Folders::Persistent(), settings.PersistantPath}));
    const FileStorageFactory builtin(logger, Paths::Join({Platform::Folders::BuiltIn(), settings.BuiltinPath}));

    const auto manifests =
        New<DefaultClientManifestManager>(New<StoredClientManifestReader>(stored.Create({"client", "manifest"})),
                                          New<BuiltinClientManifestReader>(builtin.Create({"client"})),
                                          New<RemoteClientManifestReader>(downloader, settings.HostnameManifests));
    const auto resolver = New<ReferenceGamedataResolver>(logger, downloader, settings.HostnameGamedataReferences);
    const auto gamedata = New<DefaultGamedataManager>(
        logger, resolver,
        New<StoredGamedataReadWriter>(stored.Create({"gamedata", "manifest"}), stored.Create({"gamedata", "objects"})),
        New<BuiltinGamedataReader>(logger, builtin.Create({"gamedata"})),
        New<RemoteGamedataReader>(downloader, settings.HostnameGamedata));

    return New<DefaultVantorService>(logger, settings.MakeClientIdentifier(), manifests, gamedata, resolver,
                                     DefaultStateManager(logger, stored.Create({"configuration"})),
                                     DefaultVantorService::Configuration{settings.MakeForcedGamedataIdentifier()});
}

VORN_ENUM(DefaultVantorSettingsPlatform::Kind, Default, Android, IOS, Standalone);

VORN_REFLECT(DefaultVantorSettings) {
    type.Attribute(SettingsAttribute("vorn.vantor.default"));
    FIELDS(Game, Secret, Version, Platform, ForcedGamedataReference, PersistantPath, BuiltinPath, HostnameManifests,
           HostnameGamedata, HostnameGamedataReferences);
}

} // namespace VORN::Vantor
