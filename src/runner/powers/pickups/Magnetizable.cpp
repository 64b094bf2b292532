/*
 * Flies a pickup's root to a target that may move, in a time fixed at the start, and then tells
 * the caller. A request must first pass the checks on the kind of magnet and on the line of sight;
 * it then replaces a flight under way. The collider is off during the flight, and `OnEnable` turns
 * it on again because disabling the component cuts a flight short.
 */
#include "runner/powers/pickups/Magnetizable.h"

#include "engine/physics/Physics.h"
#include "records/world/Layers.h"
#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

void Magnetizable::OnEnable() {
    if (_magnetizableCollider)
        _magnetizableCollider->SetEnabled(true);
}

void Magnetizable::StartMagnetizer(Ref<Transform> goalTransform, Vec3 characterCenter, float speed,
                                   bool isSneakersMagnet, Delegate<Ref<Magnetizable>> onCompleted) {
    if (_onlyMagnetizedBySneakers && !isSneakersMagnet)
        return;
    const Vec3 position = _rootTransform->Position();
    const Vec3 sight = characterCenter - position;
    if (Physics::Raycast(position, sight, glm::length(sight), Layers::UpperFloor.Mask()))
        return;

    _magnetizableCollider->SetEnabled(false);
    StopMagnetizer();
    // A distance of 300 at speed 150 gives 2 seconds, however far the target moves meanwhile.
    const float duration = glm::distance(goalTransform->Position(), position) / speed;
    StartRoutine(
        Magnetize(goalTransform, duration, isSneakersMagnet ? _sneakersTargetOffset : Vec3(), std::move(onCompleted)));
}

Routine Magnetizable::Magnetize(Ref<Transform> target, float duration, Vec3 offset,
                                Delegate<Ref<Magnetizable>> onCompleted) {
    // In its parent's space, which moves with the world.
    const Vec3 start = _rootTransform->LocalPosition();
    // A target that vanishes also ends the flight, and `onCompleted` is still called.
    for (float elapsed = 0; target && elapsed <= duration;) {
        elapsed += Time::DeltaTime();
        const float t = duration > 0 ? Clamp01(elapsed / duration) : 1;
        // Back to the start first, so that the mix runs from there and not from the last frame's
        // point. Squaring `t` makes the flight speed up: at half the time it has covered a quarter
        // of the way.
        _rootTransform->SetLocalPosition(start);
        _rootTransform->SetPosition(glm::mix(_rootTransform->Position(), target->Position() + offset, t * t));
        co_await NextFrame();
    }
    _magnetizableCollider->SetEnabled(true);
    onCompleted(this);
}

VORN_REFLECT(Magnetizable, Component) {
    FIELDS(_rootTransform, _onlyMagnetizedBySneakers, _magnetizableCollider, _associatedPickup, _sneakersTargetOffset);
}

} // namespace VORN::Tarnox
