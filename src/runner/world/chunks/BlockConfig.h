#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

enum class BlockColliderType { Box, Ramp, ReverseRamp };

/// How a kind of block behaves.
class BlockConfig final : public DataAsset {
public:
    /// Factors on the forward speed and the lane-change speed of a runner standing on it.
    float SpeedModifier() const { return Factor(_speedModifier); }
    float LaneChangeSpeedModifier() const { return Factor(static_cast<float>(_changeLaneSpeedModifier)); }

    BlockColliderType ColliderType = BlockColliderType::Box;
    bool GenerateThinCollider = false; ///< Only the top cell is solid.
    bool IsClimbable = false;
    bool UseBlockModel = false;
    bool ShouldClearOnRevive = false;

private:
    VORN_REFLECTED;

    /// A negative value divides.
    static float Factor(float value) { return value >= 0 ? value : -1 / value; }

    float _speedModifier = 1;
    int _changeLaneSpeedModifier = 1;
};

} // namespace VORN::Tarnox
