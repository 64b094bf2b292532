#pragma once

#include "foundation/common/AssetSystem.h"
#include "runner/powers/pickups/MagneticEntity.h"

namespace VORN::Tarnox {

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
