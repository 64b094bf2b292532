#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Hides its children from players under the safe age.
class NonCoppaOnlyChildRandomizer final : public ChunkRandomizer {
public:
    void Initialize() override { SetChildrenActive(false); }
    void ApplyRandomizer(VornRandom&) override;
};

} // namespace VORN::Tarnox
