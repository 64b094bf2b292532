#pragma once

#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

/// Stays on the track during a headstart or any other flight.
class PogoStickPickup final : public Pickup {
public:
    void PickUp(CharacterMotor& motor) override;
};

} // namespace VORN::Tarnox
