#pragma once

#include "core/Event.h"
#include "engine/physics/Collider.h"

namespace VORN::Tarnox {

class Pickup;

/// On a pickup: flies it to a magnet.
class Magnetizable final : public Component {
public:
    Ref<Pickup> AssociatedPickup() const { return _associatedPickup; }
    /// Does nothing when an upper floor lies between the pickup and `characterCenter`.
    void StartMagnetizer(Ref<Transform> goalTransform, Vec3 characterCenter, float speed, bool isSneakersMagnet,
                         Delegate<Ref<Magnetizable>> onCompleted);
    void StopMagnetizer() { StopAllRoutines(); }

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override { StopMagnetizer(); }
    Routine Magnetize(Ref<Transform> target, float duration, Vec3 offset, Delegate<Ref<Magnetizable>> onCompleted);

    Ref<Transform> _rootTransform;
    bool _onlyMagnetizedBySneakers = false;
    Ref<Collider> _magnetizableCollider; ///< Off during the flight.
    Ref<Pickup> _associatedPickup;
    Vec3 _sneakersTargetOffset{0, -6, 0};
};

} // namespace VORN::Tarnox
