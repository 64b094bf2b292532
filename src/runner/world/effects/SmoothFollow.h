#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/common/ToggleValue.h"

namespace VORN::Tarnox {

/// Trails another object. Each axis lags by its own time, in seconds, when its toggle is on.
class SmoothFollow final : public Component {
public:
    /// Catches up at once.
    void FastForward();

    Ref<Transform> Target; ///< Null holds it still.
    /// After each frame's step, for whoever adds to the pose that it has just set.
    Event<> OnFollowed;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    Ref<Transform> _defaultTarget;
    ToggleFloat _smoothPosX, _smoothPosY, _smoothPosZ;
    ToggleFloat _smoothRotX, _smoothRotY, _smoothRotZ;
    Vec3 _positionOffset; ///< On the axes that lag.
    float _posSmoothVelocity = 0;
    float _rotSmoothVelocity = 0;
    Vec3 _baseRotation;
};

} // namespace VORN::Tarnox
