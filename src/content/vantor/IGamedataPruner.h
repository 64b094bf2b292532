/*
 * Declares the operations that shrink a store to what is still wanted. Manifests and objects are
 * pruned apart, each by its own list of identifiers to keep.
 */
#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "core/Cancellation.h"
#include "core/Task.h"

#include <vector>

namespace VORN::Vantor {

class IGamedataPruner {
public:
    virtual ~IGamedataPruner() = default;

    /// These delete all others.
    virtual Task<> PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) = 0;
    // An empty list keeps nothing.
    virtual Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
