/*
 * Loads a client manifest from the cache or the shipped copy, and refreshes the cache from the
 * service. A manifest that the service lacks is an empty optional here, which passes from
 * PullAnyVersion through Pull to the caller. In that case the cache is left as it was.
 */
#include "content/vantor/DefaultClientManifestManager.h"

#include "content/vantor/VantorJson.h"

namespace VORN::Vantor {

Task<ClientManifest> DefaultClientManifestManager::Load(ClientIdentifier identifier, CancellationToken ct) {
    // The built-in copy is what lets the game start whatever happened to the stored one.
    if (!_stored->Lacks(identifier)) {
        // Covers both reading and parsing, so damaged JSON leads to the fallback as well.
        try {
            co_return Validated::Deserialize<ClientManifest>(co_await _stored->ReadClientManifest(identifier, ct));
        } catch (const std::exception&) {
        }
    }
    co_return Validated::Deserialize<ClientManifest>(co_await _builtin->ReadClientManifest(identifier, ct));
}

Task<std::optional<ClientManifest>> DefaultClientManifestManager::Pull(ClientIdentifier identifier,
                                                                       CancellationToken ct) {
    const std::optional<std::string> json = co_await PullAnyVersion(identifier, ct);
    if (!json)
        co_return std::nullopt;
    // Parsed before it is stored, so a text that fails to parse does not replace the cached copy.
    ClientManifest manifest = Validated::Deserialize<ClientManifest>(*json);
    co_await _stored->WriteClientManifest(identifier, *json, ct);
    co_return manifest;
}

Task<std::optional<std::string>> DefaultClientManifestManager::PullAnyVersion(ClientIdentifier identifier,
                                                                              CancellationToken ct) {
    std::optional<std::string> json = co_await _source->TryReadClientManifest(identifier, ct);
    // A default identifier is asked for once; a variant without a manifest is followed by a second
    // request for "default".
    if (!json && identifier.IsVariant())
        json = co_await _source->TryReadClientManifest(identifier.WithoutVariant(), ct);
    co_return json;
}

} // namespace VORN::Vantor
