#pragma once

#include "core/Event.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace VORN {

/// A contact that opposed a controller's move.
struct ControllerHit {
    Ref<VORN::Collider> Collider;
    Vec3 Point;
    Vec3 Normal; ///< Out of the collider; on the face of a box that is not turned, exactly an axis.
};

/// An upright capsule that moves only when told to, and slides along the solid colliders that its layer collides with.
/// It knows no gravity. Set the transform's position to teleport it.
class CharacterController final : public CapsuleCollider {
public:
    float SkinWidth = 0.08f;      ///< The gap kept to everything: it stands this far above the ground. Must be above 0.
    float StepOffset = 0.3f;      ///< Edges up to this high are stepped onto, and reported as ground.
    float SlopeLimit = 45;        ///< Degrees; steeper slopes are walls.
    bool DetectCollisions = true; ///< Whether it is in the way of other controllers. Its own moves go by its layer.

    /// Raised inside `Move` for each contact in turn, with the transform where the capsule was at that moment.
    Event<ControllerHit> OnHit;

    /// No motion is too small. Slopes and steps cost no horizontal distance. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Whether the last move was held up from below.
    bool IsGrounded() const { return _grounded; }

    Shape WorldShape() const override;

private:
    void GatherObstacles(const Shape& capsule, const PreciseVec3& motion);

    std::vector<Shape> _obstacles;
    std::vector<Ref<Collider>> _obstacleColliders;
    bool _grounded = false;
};

} // namespace VORN
