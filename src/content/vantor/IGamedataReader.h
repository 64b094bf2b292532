#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Vantor {

/// A source of the bytes of sets. Reads fail with `NotfoundException` for what it does not hold.
class IGamedataReader {
public:
    virtual ~IGamedataReader() = default;

    virtual Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) = 0;
    virtual Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) = 0;

    /// True only where this reader sees at once, without reading, that it holds no such document, so that a read
    /// would fail with `NotfoundException`; false where it cannot tell. A cache misses often, and a miss found this
    /// way costs no failure.
    virtual bool Lacks(const GamedataIdentifier&) const { return false; }
    virtual bool Lacks(const GamedataObjectIdentifier&) const { return false; }
};

} // namespace VORN::Vantor
