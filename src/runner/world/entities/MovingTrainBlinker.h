#pragma once

#include "engine/animation/Tween.h"
#include "runner/world/entities/MovingTrainBlinkerConfig.h"

namespace VORN::Tarnox {

/// Flashes the lamps of the train that is its parent.
class MovingTrainBlinker final : public Component {
public:
    void OnCharacterEnter();

private:
    VORN_REFLECTED;

    void OnDisable() override { _tweener.Complete(); }

    Ref<MovingTrainBlinkerConfig> _config;
    Tween _tweener;
};

} // namespace VORN::Tarnox
