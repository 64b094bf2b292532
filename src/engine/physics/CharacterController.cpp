/*
 * Moves an upright capsule through the world in three stages. It first collects the solid shapes
 * within reach, then lets CollideAndSlide work out the path from these alone. Finally it goes over
 * that path twice: once to note trigger overlaps leg by leg, once to place the transform and raise
 * the hits.
 */
#include "engine/physics/CharacterController.h"

#include "core/Reflect.h"
#include "engine/physics/CollideAndSlide.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace VORN {

// The object's rotation still turns the centre offset, but not the capsule itself, since the slide
// code reads the feet straight off the y extent.
Shape CharacterController::WorldShape() const {
    Shape capsule = CapsuleCollider::WorldShape();
    capsule.Axes = glm::dmat3(1);
    return capsule;
}

void CharacterController::Move(Vec3 motion) {
    // A NaN or an infinity in one component spoils the sum, so a single test covers all three.
    if (!IsActiveAndEnabled() || !std::isfinite(motion.x + motion.y + motion.z)) {
        return;
    }
    const Shape capsule = WorldShape();
    GatherObstacles(capsule, motion);
    const SlideRules rules{SkinWidth, StepOffset, std::cos(SlopeLimit * Deg2Rad)};
    const SlideResult result = CollideAndSlide(capsule, motion, _obstacles, rules);

    Shape reached = capsule;
    const auto passTo = [&](const PreciseVec3& center) {
        PhysicsWorld::Instance().NoteOverlaps(*this, reached, center - reached.Center);
        reached.Center = center;
    };
    _grounded = false;
    for (const auto& contact : result.Contacts()) {
        _grounded = _grounded || contact.Normal.y >= rules.MinWalkableUp;
        passTo(contact.Center);
    }
    passTo(result.Center);

    Transform& transform = GetTransform();
    // Contacts hold capsule centres while the transform holds the pivot, so the offset is taken
    // once, before the transform moves.
    const PreciseVec3 toPivot = PreciseVec3(transform.Position()) - capsule.Center;
    for (const auto& contact : result.Contacts()) {
        transform.SetPosition(contact.Center + toPivot);
        OnHit.Raise({_obstacleColliders.at(contact.Obstacle), contact.Point, contact.Normal});
    }
    transform.SetPosition(result.Center + toPivot);
}

void CharacterController::GatherObstacles(const Shape& capsule, const PreciseVec3& motion) {
    _obstacles.clear();
    _obstacleColliders.clear();
    // Sliding and being pushed out may take the capsule in any direction.
    const Shape reach = capsule.Grown(glm::length(motion) + StepOffset + SkinWidth + capsule.Radius);
    const int layer = Owner().Layer();
    PhysicsWorld::Instance().ForEachNear(reach, motion, [&](Collider& other, const Shape& shape) {
        if (&other == this || other.IsTrigger || !Physics::LayersCollide(layer, other.Owner().Layer())) {
            return;
        }
        if (const auto* controller = dynamic_cast<CharacterController*>(&other);
            !controller || controller->DetectCollisions) {
            // The two lists grow together, so that a contact's obstacle index also finds its
            // collider.
            _obstacles.push_back(shape);
            _obstacleColliders.emplace_back(&other);
        }
    });
}

VORN_REFLECT(CharacterController, CapsuleCollider) {
    FIELDS(SkinWidth, StepOffset, SlopeLimit, DetectCollisions);
}

} // namespace VORN
