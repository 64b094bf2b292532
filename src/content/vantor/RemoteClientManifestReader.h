/*
 * Reads client manifests from the service, through a downloader that may be shared with other
 * readers and a host name that is fixed at construction. It keeps no copy of what it reads, so
 * each read goes to the downloader.
 */
#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/HttpDownloader.h"
#include "content/vantor/IClientManifestReader.h"
#include "content/vantor/IDownloader.h"

namespace VORN::Vantor {

class RemoteClientManifestReader final : public IClientManifestReader {
public:
    RemoteClientManifestReader(Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;
    /// The same, but empty where the server has none.
    Task<std::optional<std::string>> TryReadClientManifest(ClientIdentifier identifier, CancellationToken ct);

private:
    // Used by both reads, so they ask for the same address.
    std::string AddressOf(const ClientIdentifier& identifier) const;

    Shared<IDownloader> _downloader;
    std::string _hostname;
};

} // namespace VORN::Vantor
