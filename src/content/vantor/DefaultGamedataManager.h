/*
 * Declares the manager that joins a cache, a shipped set and a remote source of gamedata. The
 * cache is held on its own for writing and pruning, and again behind the reader used for loading.
 * The shipped set is the last resort of a load but the first choice of a pull, which saves
 * fetching what it already holds. Manifests are handled before objects, because they list the
 * names, files and keys of the objects.
 */
#pragma once

#include "content/vantor/GamedataManifest.h"
#include "content/vantor/GamedataObject.h"
#include "content/vantor/GamedataSet.h"
#include "content/vantor/IGamedataManager.h"
#include "content/vantor/IGamedataReadWritePruner.h"
#include "content/vantor/IGamedataReader.h"
#include "content/vantor/IGamedataReaderStatic.h"
#include "content/vantor/IGamedataResolver.h"
#include "content/vantor/IGamedataStatic.h"
#include "content/vantor/PrioritizedGamedataReader.h"
#include "foundation/logging/Log.h"

namespace VORN::Vantor {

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
    // Answers from the shipped set alone; the cache and the service are not asked.
    Task<std::string> ReadManifestKey(CancellationToken ct) override { return _static->ReadManifestKey(ct); }

private:
    // The two load helpers log a failure and pass it on.
    Task<GamedataManifest> LoadManifest(GamedataIdentifier identifier, CancellationToken ct);
    Task<GamedataObject> LoadObject(GamedataObjectIdentifier identifier, CancellationToken ct);
    // The two pull helpers try the cache first and write to it what they had to fetch.
    Task<GamedataManifest> PullManifest(GamedataIdentifier identifier, CancellationToken ct);
    Task<> PullObject(GamedataObjectIdentifier identifier, CancellationToken ct);
    void WarnOfStored(std::string_view what, const std::string& identifier, const std::exception_ptr& error) const;

    Log _logger;
    Shared<IGamedataResolver> _resolver;
    // The same object that _loader asks first, so what a pull writes is there for the next load.
    Shared<IGamedataReadWritePruner> _stored;
    Shared<IGamedataStatic> _static;
    PrioritizedGamedataReader _loader; ///< The cache, then the built-in copy.
    PrioritizedGamedataReader _source; ///< The built-in copy, then the service.
};

} // namespace VORN::Vantor
