#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "foundation/common/SystemProvider.h"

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

/// Moves magnetized entities, always faster than the runner.
class MagnetSystem final : public AssetSystem {
public:
    void AddMagneticEntity(Ref<MagneticEntity> entity);
    void UpdateMagneticEntities(float characterSpeed);
    /// One with several colliders in the sphere is listed once for each.
    static void FindMagneticEntities(Vec3 position, float radius, std::vector<Ref<MagneticEntity>>& results);

private:
    VORN_REFLECTED;

    float _relativeSpeedBoost = 2;
    float _minSpeed = 20;
    std::vector<Ref<MagneticEntity>> _entities;
};

} // namespace VORN::Tarnox
