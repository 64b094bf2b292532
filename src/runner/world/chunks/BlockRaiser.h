#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class Block;

/// Lets the block beside it rise out of the ground whenever it is enabled.
class BlockRaiser final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override { _raise = StartRoutine(Raise()); }
    void OnDisable() override;
    Routine Raise();
    void SetHeight(float y);

    float _raiseDuration = 0.3f;
    Ref<Block> _block; ///< Beside it; found when it is made.
    float _targetY = 0;
    RoutineId _raise = 0;
};

} // namespace VORN::Tarnox
