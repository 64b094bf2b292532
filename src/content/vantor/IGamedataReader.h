#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"

namespace VORN::Vantor {

/// A source of the bytes of sets. Reads fail with `NotfoundException` for what it does not hold.
class IGamedataReader {
public:
    virtual ~IGamedataReader() = default;

    virtual Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) = 0;
    virtual Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
