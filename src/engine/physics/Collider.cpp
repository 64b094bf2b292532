/*
 * Turns a collider's local measures and its object's transform into a world shape, and tells the
 * physics world when that shape may have changed. A change is only marked here; the world computes
 * its stored shape anew when it refreshes. Disabling takes the collider out of the world, while
 * its tree entry stays until it is destroyed.
 */
#include "engine/physics/Collider.h"

#include "core/Reflect.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VORN {

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    return {Vec3(shape.Center), Vec3(shape.WorldExtents())};
}

Shape Collider::Placed(Vec3 extents, float radius) const {
    const Transform& transform = GetTransform();
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(transform.Rotation())));
    // The offset uses the signed scale, so a mirrored object mirrors it: 1 at a scale of -2 lands
    // 2 the other way. Sizes use the absolute scale.
    const PreciseVec3 center = PreciseVec3(transform.Position()) + axes * PreciseVec3(_center * transform.LossyScale());
    return {center, axes, PreciseVec3(extents), radius};
}

Vec3 Collider::AbsoluteScale() const {
    return glm::abs(GetTransform().LossyScale());
}

void Collider::OnEnable() {
    WatchTransform();
    PhysicsWorld::Instance().Enable(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Disable(*this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Instance().Forget(*this);
}

void Collider::OnTransformChanged() {
    // A change made outside the world is not lost, as enabling marks the collider stale anyway.
    if (_inWorld) {
        PhysicsWorld::Instance().MarkStale(*this);
    }
}

Shape BoxCollider::WorldShape() const {
    return Placed(glm::abs(_size) * AbsoluteScale() / 2.0f, 0);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    return Placed(Vec3(0), _radius * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    const float radius = _radius * std::max(scale.x, scale.z);
    // The extent is half the distance between the cap centres: height 2 and radius 0.5 give 0.5,
    // and a height below twice the radius gives 0, a sphere.
    return Placed({0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, radius);
}

VORN_REFLECT(Collider, Component) {
    FIELDS(IsTrigger, _center, _seeksOverlaps);
}

VORN_REFLECT(BoxCollider, Collider) {
    FIELDS(_size);
}

VORN_REFLECT(SphereCollider, Collider) {
    FIELDS(_radius);
}

VORN_REFLECT(CapsuleCollider, Collider) {
    FIELDS(_radius, _height);
}

} // namespace VORN
