#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class PogostickCoinSpawner;

/// The pogo stick's one long jump.
class PogostickPickupConfig final : public DataAsset {
public:
    float JumpHeight = 0; ///< Of the apex, above the ground.
    float JumpDistance = 0;
    AnimationCurve JumpHeightCurve;
    float JumpApexTime = 0; ///< From 0 to 1.
    Ref<PogostickCoinSpawner> CoinSpawner;
    float CoinDespawnOffset = 0; ///< How far past the jump's end its coins are removed.
};

} // namespace VORN::Tarnox
