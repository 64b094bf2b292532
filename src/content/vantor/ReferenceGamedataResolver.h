#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/IDownloader.h"
#include "content/vantor/IGamedataResolver.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"

#include <map>

namespace VORN::Vantor {

/// Asks the service what a symbolic key stands for, once in the life of the resolver.
class ReferenceGamedataResolver final : public IGamedataResolver {
public:
    ReferenceGamedataResolver(Log logger, Shared<IDownloader> downloader, std::string hostname)
        : _logger(std::move(logger)), _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken ct) override;

private:
    Log _logger;
    Shared<IDownloader> _downloader;
    std::string _hostname;
    std::map<std::string, std::string> _cache;
};

} // namespace VORN::Vantor
