#pragma once

#include "engine/scene/LayerMask.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN::Tarnox {

class ThemedAsset;

/// Finds entities by their colliders. A query sees 100 colliders at most.
namespace TarnoxEntityHelper {

inline constexpr float DefaultBoxHeight = 60;

/// Only entities on the colliders' own objects. Replaces what `results` held.
void FindEntitiesWithinSphere(Vec3 position, float radius, std::vector<Ref<TarnoxEntity>>& results,
                              LayerMask layerMask);
/// In a box that reaches `distance` ahead, and `width` and `height` to either side. An entity is found on a collider's
/// object or its parent, once for each collider.
std::vector<Ref<TarnoxEntity>> FindEntitiesWithinBox(Vec3 startPosition, float distance, float width = DefaultBoxHeight,
                                                     float height = DefaultBoxHeight,
                                                     LayerMask layerMask = LayerMask::Everything());
/// The entity of the first collider along the ray, if it has one.
std::vector<Ref<TarnoxEntity>> FindEntitiesInDirection(Vec3 startPosition, Vec3 direction, float distance,
                                                       LayerMask layerMask);

} // namespace TarnoxEntityHelper

/// Lets the entities inside a themed asset follow that asset's life, since no chunk knows of them.
class NestedEntityController final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<ThemedAsset> _asset;
};

} // namespace VORN::Tarnox
