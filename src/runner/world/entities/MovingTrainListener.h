#pragma once

#include "foundation/common/AssetSystem.h"

namespace VORN::Tarnox {

class MovingTrain;

/// A run system that follows the moving trains while they are on the track: the run's train audio. A train finds it
/// with `SystemProvider::GetSystemOf<MovingTrainListener>()` as its graphics spawn, and leaves it as it despawns.
class MovingTrainListener : public AssetSystem {
public:
    virtual void RegisterMovingTrain(Ref<MovingTrain> train) = 0;
    virtual void UnregisterMovingTrain(Ref<MovingTrain> train) = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
