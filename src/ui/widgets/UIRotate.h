#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Turns its object about a local axis (z unless set), on real time.
class UIRotate : public Component {
    VORN_REFLECTED;

    void Update() override;

    float _degreesPerSecond = 50;
    Vec3 _axis = Axis::Forward; ///< Local; (0, 1, 0) turns a model on the spot. A zero axis leaves it still.
    /// How often the turn is shown; 0 (or less) at every frame. A large graphic that turns slowly, such as a screen's
    /// rays, looks the same at 20 steps a second and is drawn again a third as often.
    float _stepsPerSecond = 0;
    float _unturnedSeconds = 0; ///< Since the last step.
};

} // namespace VORN::Tarnox
