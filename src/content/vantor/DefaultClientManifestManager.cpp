#include "content/vantor/DefaultClientManifestManager.h"

#include "content/vantor/NotfoundException.h"
#include "content/vantor/VantorJson.h"

namespace VORN::Vantor {

Task<ClientManifest> DefaultClientManifestManager::Load(ClientIdentifier identifier, CancellationToken ct) {
    // The built-in copy is what lets the game start whatever happened to the stored one.
    if (!_stored->Lacks(identifier)) {
        try {
            co_return Validated::Deserialize<ClientManifest>(co_await _stored->ReadClientManifest(identifier, ct));
        } catch (const std::exception&) {
        }
    }
    co_return Validated::Deserialize<ClientManifest>(co_await _builtin->ReadClientManifest(identifier, ct));
}

Task<ClientManifest> DefaultClientManifestManager::Pull(ClientIdentifier identifier, CancellationToken ct) {
    const std::string json = co_await PullAnyVersion(identifier, ct);
    ClientManifest manifest = Validated::Deserialize<ClientManifest>(json);
    co_await _stored->WriteClientManifest(identifier, json, ct);
    co_return manifest;
}

Task<std::string> DefaultClientManifestManager::PullAnyVersion(ClientIdentifier identifier, CancellationToken ct) {
    try {
        co_return co_await _source->ReadClientManifest(identifier, ct);
    } catch (const NotfoundException&) {
        if (!identifier.IsVariant())
            throw;
    }
    co_return co_await _source->ReadClientManifest(identifier.WithoutVariant(), ct);
}

} // namespace VORN::Vantor
