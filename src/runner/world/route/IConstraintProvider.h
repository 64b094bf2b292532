#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ConstraintPair.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Says what scenery may stand beside the chunks that it places.
class IConstraintProvider {
public:
    virtual const ConstraintPair* GetConstraints(VornRandom& random) = 0;

protected:
    ~IConstraintProvider() = default;
};

} // namespace VORN::Tarnox
