#pragma once

#include "foundation/common/AssetSystem.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"

namespace VORN::Tarnox {

/// Finds the scene's chaser.
class EnemySystem final : public AssetSystem {
public:
    /// Null while the scene has none.
    Ref<Tarnox::GuardAndDogBehaviour> GuardAndDogBehaviour();

private:
    Ref<Tarnox::GuardAndDogBehaviour> _guardAndDogBehaviour;
};

} // namespace VORN::Tarnox
