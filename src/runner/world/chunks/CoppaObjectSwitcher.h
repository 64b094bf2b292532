#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows one of two objects, by the player's age.
class CoppaObjectSwitcher final : public ChunkRandomizer {
public:
    void ApplyRandomizer(VornRandom&) override;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _aboveAge;
    Ref<SceneObject> _underAge;
};

} // namespace VORN::Tarnox
