#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class TrailRenderer;
}

namespace VORN::Tarnox {

/// Lets wired events start and stop a trail.
class TrailRendererController final : public Component {
public:
    void TurnOn();
    void TurnOff();

private:
    VORN_REFLECTED;

    Ref<TrailRenderer> _trailRenderer;
};

} // namespace VORN::Tarnox
