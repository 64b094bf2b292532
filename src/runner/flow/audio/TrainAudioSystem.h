#pragma once

#include "foundation/common/SystemProvider.h"

namespace VORN::Tarnox {

class MovingTrain;

// TODO(train-audio): the sounds of passing trains.
class TrainAudioSystem final : public AssetSystem {
public:
    void RegisterMovingTrain(Ref<MovingTrain> train) {}
    void UnregisterMovingTrain(Ref<MovingTrain> train) {}
};

} // namespace VORN::Tarnox
