/*
 * Declares the manager that chooses between three manifest sources. Load uses the stored and the
 * shipped one, while Pull reads from the service and writes to the stored one. Parsing happens in
 * the manager, since the sources hand over JSON text.
 */
#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/ClientManifest.h"
#include "content/vantor/IClientManifestManager.h"
#include "content/vantor/IClientManifestReadWriter.h"
#include "content/vantor/IClientManifestReader.h"
#include "content/vantor/RemoteClientManifestReader.h"

namespace VORN::Vantor {

class DefaultClientManifestManager final : public IClientManifestManager {
public:
    DefaultClientManifestManager(Shared<IClientManifestReadWriter> stored, Shared<IClientManifestReader> builtin,
                                 Shared<RemoteClientManifestReader> remote)
        : _stored(std::move(stored)), _builtin(std::move(builtin)), _source(std::move(remote)) {}

    Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken ct) override;
    Task<std::optional<ClientManifest>> Pull(ClientIdentifier identifier, CancellationToken ct) override;

private:
    // Empty only when neither the variant nor the default has a manifest.
    Task<std::optional<std::string>> PullAnyVersion(ClientIdentifier identifier, CancellationToken ct);

    Shared<IClientManifestReadWriter> _stored;
    Shared<IClientManifestReader> _builtin;
    // Held by its concrete type, since PullAnyVersion relies on TryReadClientManifest.
    Shared<RemoteClientManifestReader> _source;
};

} // namespace VORN::Vantor
