#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

#include <string>

namespace VORN::Vantor {

class IGamedataStatic {
public:
    virtual ~IGamedataStatic() = default;

    /// The key of the set that ships with the game.
    virtual Task<std::string> ReadManifestKey(CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
