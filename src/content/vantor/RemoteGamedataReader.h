#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "content/vantor/HttpDownloader.h"
#include "content/vantor/IDownloader.h"
#include "content/vantor/IGamedataReader.h"

namespace VORN::Vantor {

/// The service. Bytes that do not have the hash that they were asked by fail with `ValidationException`.
class RemoteGamedataReader final : public IGamedataReader {
public:
    RemoteGamedataReader(Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    Shared<IDownloader> _downloader;
    std::string _hostname;
};

} // namespace VORN::Vantor
