#include "runner/powers/pickups/PogoStickPickup.h"

#include "foundation/common/SystemProvider.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/boosters/BoosterSystem.h"

namespace VORN::Tarnox {

// A jump would take the runner out of a flight that no one then ends, and leave its prop on.
void PogoStickPickup::PickUp(CharacterMotor& motor) {
    if (!SystemProvider::Instance()->GetSystem<BoosterSystem>()->HeadstartActive() && !motor.IsFlying())
        OnPickedUp();
}

VORN_REFLECT(PogoStickPickup, Pickup) {}

} // namespace VORN::Tarnox
