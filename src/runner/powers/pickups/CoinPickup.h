/*
 * A pickup that puts its own step in place of the base's on collection, and declares channels for
 * a sound and for the coin's value, beside a reference to the active power-ups.
 */
#pragma once

#include "foundation/signals/EventChannelBool.h"
#include "foundation/signals/EventChannelInt.h"
#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

class ActivePowerups;

class CoinPickup final : public Pickup {
    VORN_REFLECTED;
    void OnPickedUp() override;
    void NotifyCoinsCollected() const;

    Ref<EventChannelBool> _pickupAudioEvent; ///< With `IsInAir`.
    Ref<ActivePowerups> _activePowerups;
    Ref<EventChannelInt> _coinsCollectedEvent; ///< With the coin's value.
};

} // namespace VORN::Tarnox
