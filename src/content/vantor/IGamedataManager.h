#pragma once

#include "content/vantor/GamedataObject.h"
#include "content/vantor/GamedataSet.h"
#include "content/vantor/IGamedataReaderStatic.h"
#include "content/vantor/IGamedataStatic.h"

namespace VORN::Vantor {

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

} // namespace VORN::Vantor
