#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

class EntityController;
class MagnetSystem;

/// An entity of the route that can be drawn to a target. Pickups have `Magnetizable` instead.
class MagneticEntity final : public Component {
public:
    void Magnetize(Ref<Transform> target);
    /// Until it is spawned anew.
    bool IsMagnetized() const { return _isMagnetized; }

    EngineEvent<> OnMagnetized;
    Ref<EntityController> Entity;
    Ref<Transform> Target;

private:
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<MagnetSystem> _magnetSystem;
    bool _isMagnetized = false;
};

} // namespace VORN::Tarnox
