#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

/// The flash on the runner when a power-up is collected.
class PowerupPickupAnimation final : public Component {
public:
    void StartAnimation();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<EventChannel>> _powerupPickupEvents;
    Ref<Animator> _animator;
    Ref<Transform> _graphics;
};

} // namespace VORN::Tarnox
