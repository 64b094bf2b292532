/*
 * Builds the whole service from its settings and an HTTP requester. One downloader serves the
 * client manifests, the references and the gamedata, each with its own host name. Each manager
 * gets three sources: a writable one under the persistent folder, the built-in one that ships with
 * the game, and the remote one. The parts are made from the bottom up, as each takes those below
 * it in its constructor.
 */
#include "content/vantor/VantorBuilder.h"

#include "content/vantor/BuiltinClientManifestReader.h"
#include "content/vantor/BuiltinGamedataReader.h"
#include "content/vantor/DefaultClientManifestManager.h"
#include "content/vantor/DefaultGamedataManager.h"
#include "content/vantor/DefaultVantorSettings.h"
#include "content/vantor/HttpDownloader.h"
#include "content/vantor/ReferenceGamedataResolver.h"
#include "content/vantor/RemoteClientManifestReader.h"
#include "content/vantor/RemoteGamedataReader.h"
#include "content/vantor/StoredClientManifestReader.h"
#include "content/vantor/StoredGamedataReadWriter.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/FileStorageFactory.h"
#include "foundation/storage/Paths.h"
#include "platform/Folders.h"

namespace VORN::Vantor {

Shared<DefaultVantorService> DefaultVantorBuilder::FromLoadSettings(const Log& logger,
                                                                    Shared<Network::IHttpRequester> requester) {
    // The fetched settings stay alive until the call returns, so passing them by reference is
    // enough.
    return FromSettings(*Settings::Fetch<DefaultVantorSettings>(), logger, std::move(requester));
}

Shared<DefaultVantorService> DefaultVantorBuilder::FromSettings(const DefaultVantorSettings& settings,
                                                                const Log& logger,
                                                                Shared<Network::IHttpRequester> requester) {
    // Checked before anything is built, so a missing requester fails here and not at the first
    // download.
    if (!requester)
        throw ArgumentException("IHttpRequester cannot be null");
    // The requester is moved away here; whatever needs the network later has to take `downloader`.
    const auto downloader = New<HttpDownloader>(logger, std::move(requester));
    // The two factories differ in their root: this one's files are written at run time, while the
    // next one's come with the game.
    const FileStorageFactory stored(logger, Paths::Join({Platform::Folders::Persistent(), settings.PersistantPath}));
    const FileStorageFactory builtin(logger, Paths::Join({Platform::Folders::BuiltIn(), settings.BuiltinPath}));

    // The sources are given in the order stored, built-in, remote; the gamedata manager below gets
    // its own in the same order.
    const auto manifests =
        New<DefaultClientManifestManager>(New<StoredClientManifestReader>(stored.Create({"client", "manifest"})),
                                          New<BuiltinClientManifestReader>(builtin.Create({"client"})),
                                          New<RemoteClientManifestReader>(downloader, settings.HostnameManifests));
    // One resolver goes to both the gamedata manager and the service, so a reference that either
    // has resolved is known to the other without a second request.
    const auto resolver = New<ReferenceGamedataResolver>(logger, downloader, settings.HostnameGamedataReferences);
    const auto gamedata = New<DefaultGamedataManager>(
        logger, resolver,
        New<StoredGamedataReadWriter>(stored.Create({"gamedata", "manifest"}), stored.Create({"gamedata", "objects"})),
        New<BuiltinGamedataReader>(logger, builtin.Create({"gamedata"})),
        New<RemoteGamedataReader>(downloader, settings.HostnameGamedata));

    // The state manager gets a storage of its own, `configuration`, which pruning the gamedata
    // storages does not touch.
    return New<DefaultVantorService>(logger, settings.MakeClientIdentifier(), manifests, gamedata, resolver,
                                     DefaultStateManager(logger, stored.Create({"configuration"})),
                                     DefaultVantorService::Configuration{settings.MakeForcedGamedataIdentifier()});
}

} // namespace VORN::Vantor
