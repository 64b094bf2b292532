#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Turns its object about a local axis (z unless set), on real time.
class UIRotate : public Component {
    VORN_REFLECTED;

    void Update() override;

    float _degreesPerSecond = 50;
    Vec3 _axis = Axis::Forward; ///< Local; (0, 1, 0) turns a model on the spot. A zero axis leaves it still.
};

} // namespace VORN::Tarnox
