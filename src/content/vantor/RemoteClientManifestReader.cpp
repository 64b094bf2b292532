/*
 * Fetches client manifests through the downloader. Both reads build their address with `AddressOf`
 * and differ only in the method they call: `Download` for a manifest that has to be there,
 * `TryDownload` for one that may be missing.
 */
#include "content/vantor/RemoteClientManifestReader.h"

namespace VORN::Vantor {

Task<std::string> RemoteClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    return _downloader->Download(AddressOf(identifier), ct);
}

Task<std::optional<std::string>> RemoteClientManifestReader::TryReadClientManifest(ClientIdentifier identifier,
                                                                                   CancellationToken ct) {
    return _downloader->TryDownload(AddressOf(identifier), ct);
}

std::string RemoteClientManifestReader::AddressOf(const ClientIdentifier& identifier) const {
    const auto& [game, version, platform, secret, variant] = identifier;
    // The variant becomes part of the address only where the identifier has one.
    return identifier.IsVariant() ? URL::ForClientManifestVariant(_hostname, game, version, platform, secret, variant)
                                  : URL::ForClientManifest(_hostname, game, version, platform, secret);
}

} // namespace VORN::Vantor
