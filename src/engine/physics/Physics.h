#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "engine/scene/LayerMask.h"

#include <optional>
#include <span>

namespace VORN {

class Collider;

enum class TriggerRule { Collide, Ignore };

struct RaycastHit {
    Ref<VORN::Collider> Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// Questions about the enabled colliders. None allocates. Main thread only.
namespace Physics {

/// Longer rays, endless ones included, are cut to this.
inline constexpr float MaxRayLength = 1e6f;

/// The nearest hit. `direction` need not be of unit length. A collider that contains the origin is hit at distance 0,
/// except a character controller, whose own rays start inside it.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = MaxRayLength,
                                  LayerMask layers = LayerMask::Everything(),
                                  TriggerRule triggers = TriggerRule::Collide);
/// Fills `hits` with the nearest that fit, nearest first, and returns how many.
int Raycast(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float distance = MaxRayLength,
            LayerMask layers = LayerMask::Everything(), TriggerRule triggers = TriggerRule::Collide);

/// Both fill `found` with as many overlapping colliders as fit, in no set order, and return how many.
int OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Ref<Collider>> found,
               LayerMask layers = LayerMask::Everything(), TriggerRule triggers = TriggerRule::Collide,
               Quat rotation = {});
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = LayerMask::Everything(),
                  TriggerRule triggers = TriggerRule::Collide);

/// The layer matrix decides what stops a controller and which overlaps cause trigger calls; queries go by their own
/// masks. Every pair collides until told otherwise, here or by a `LayerMatrix` component in the scene.
void SetLayersCollide(int first, int second, bool collide);
bool LayersCollide(int first, int second);

} // namespace Physics
} // namespace VORN
