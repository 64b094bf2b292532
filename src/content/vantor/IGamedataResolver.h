#pragma once
#include "content/vantor/GamedataIdentifier.h"
#include "core/Cancellation.h"
#include "core/Task.h"

namespace VORN::Vantor {

class IGamedataResolver {
public:
    virtual ~IGamedataResolver() = default;

    /// The same set under its concrete key.
    virtual Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
