#pragma once

#include "content/vantor/GamedataReaders.h"

namespace VORN::Vantor {

class IGamedataResolver {
public:
    virtual ~IGamedataResolver() = default;

    /// The same set under its concrete key.
    virtual Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken ct) = 0;
};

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

/// Which objects of a set to load, in which order; without a value, all.
using ObjectNames = std::optional<std::vector<std::string>>;

class IGamedataManager : public IGamedataStatic {
public:
    /// From the cache or the built-in copy, never from the network.
    virtual Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier identifier, ObjectNames objectNames,
                                                               CancellationToken ct) = 0;
    /// Brings the whole set into the cache, downloading only what neither that nor the built-in copy holds. What a
    /// failed pull has stored is not fetched again.
    virtual Task<GamedataSet> Pull(GamedataIdentifier identifier, CancellationToken ct) = 0;
    /// Deletes from the cache all that this set does not use.
    virtual Task<> Prune(GamedataIdentifier identifier, CancellationToken ct) = 0;
    virtual Task<> ClearCache(CancellationToken ct) = 0;
};

class DefaultGamedataManager final : public IGamedataManager,
                                     public std::enable_shared_from_this<DefaultGamedataManager> {
public:
    DefaultGamedataManager(Log logger, Shared<IGamedataResolver> resolver, Shared<IGamedataReadWritePruner> stored,
                           Shared<IGamedataReaderStatic> builtin, Shared<IGamedataReader> remote);

    Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier identifier, ObjectNames objectNames,
                                                       CancellationToken ct) override;
    Task<GamedataSet> Pull(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<> Prune(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<> ClearCache(CancellationToken ct) override;
    Task<std::string> ReadManifestKey(CancellationToken ct) override { return _static->ReadManifestKey(ct); }

private:
    Task<GamedataManifest> LoadManifest(GamedataIdentifier identifier, CancellationToken ct);
    Task<GamedataObject> LoadObject(GamedataObjectIdentifier identifier, CancellationToken ct);
    Task<GamedataManifest> PullManifest(GamedataIdentifier identifier, CancellationToken ct);
    Task<> PullObject(GamedataObjectIdentifier identifier, CancellationToken ct);
    void WarnOfStored(std::string_view what, const std::string& identifier, const std::exception_ptr& error) const;

    Log _logger;
    Shared<IGamedataResolver> _resolver;
    Shared<IGamedataReadWritePruner> _stored;
    Shared<IGamedataStatic> _static;
    PrioritizedGamedataReader _loader; ///< The cache, then the built-in copy.
    PrioritizedGamedataReader _source; ///< The built-in copy, then the service.
};

} // namespace VORN::Vantor
