/*
 * Reads client manifests from the service, the cache and the shipped data, and combines the three
 * sources. Load takes the stored text and falls back to the shipped one; Pull fetches from the
 * service and refreshes the cache. The readers pass JSON on as text, and the manager is what
 * parses it. Since variants share a storage key, a pull for one replaces what another stored.
 */
#include "content/vantor/ClientManifestManager.h"

#include "content/vantor/Documents.h"
#include "content/vantor/VantorJson.h"

namespace VORN::Vantor {
namespace {

// Game "g", version "1.2" and platform "ios" give "g.1.2.ios", whatever the variant and secret.
std::string KeyOf(const ClientIdentifier& identifier) {
    return Format("{0}.{1}.{2}", identifier.Game, identifier.Version, identifier.Platform);
}

} // namespace

Task<std::string> RemoteClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    // These are references into the by-value parameter, which the coroutine keeps alive until it
    // ends.
    const auto& [game, version, platform, secret, variant] = identifier;
    co_return co_await _downloader->Download(
        identifier.IsVariant() ? URL::ForClientManifestVariant(_hostname, game, version, platform, secret, variant)
                               : URL::ForClientManifest(_hostname, game, version, platform, secret),
        ct);
}

Task<std::string> StoredClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_storage, KeyOf(identifier), Format("Stored client manifest not found: {0}", identifier));
}

Task<> StoredClientManifestReader::WriteClientManifest(ClientIdentifier identifier, std::string json,
                                                       CancellationToken ct) {
    return _storage->WriteTransactional(KeyOf(identifier), Convert::ToStream(json), ct);
}

Task<std::string> BuiltinClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_reader, "manifest.json",
                           Format("Client manifest not found streaming assets: {0}", identifier));
}

Task<ClientManifest> DefaultClientManifestManager::Load(ClientIdentifier identifier, CancellationToken ct) {
    try {
        co_return Validated::Deserialize<ClientManifest>(co_await _stored->ReadClientManifest(identifier, ct));
    } catch (const std::exception&) {
        // The built-in copy is what lets the game start whatever happened to the stored one.
    }
    // Stands after the handler because co_await is not allowed inside one. A failure here reaches
    // the caller.
    co_return Validated::Deserialize<ClientManifest>(co_await _builtin->ReadClientManifest(identifier, ct));
}

Task<ClientManifest> DefaultClientManifestManager::Pull(ClientIdentifier identifier, CancellationToken ct) {
    const std::string json = co_await PullAnyVersion(identifier, ct);
    // Parsing first keeps a text that cannot be parsed from replacing the stored copy. The
    // downloaded text itself is stored, not a rewritten one.
    ClientManifest manifest = Validated::Deserialize<ClientManifest>(json);
    co_await _stored->WriteClientManifest(identifier, json, ct);
    co_return manifest;
}

Task<std::string> DefaultClientManifestManager::PullAnyVersion(ClientIdentifier identifier, CancellationToken ct) {
    try {
        co_return co_await _source->ReadClientManifest(identifier, ct);
    } catch (const NotfoundException&) {
        // Only a variant has a second place to look; for the default, the miss goes to the caller.
        // Any other exception skips the fallback.
        if (!identifier.IsVariant())
            throw;
    }
    co_return co_await _source->ReadClientManifest(identifier.WithoutVariant(), ct);
}

} // namespace VORN::Vantor
