#include "content/vantor/RemoteClientManifestReader.h"

namespace VORN::Vantor {

Task<std::string> RemoteClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    const auto& [game, version, platform, secret, variant] = identifier;
    co_return co_await _downloader->Download(
        identifier.IsVariant() ? URL::ForClientManifestVariant(_hostname, game, version, platform, secret, variant)
                               : URL::ForClientManifest(_hostname, game, version, platform, secret),
        ct);
}

} // namespace VORN::Vantor
