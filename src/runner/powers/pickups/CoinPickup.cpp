/*
 * Sounds a collected coin, reports its worth and then lets the base pickup finish.
 */
#include "runner/powers/pickups/CoinPickup.h"

#include "records/AppManagers.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void CoinPickup::OnPickedUp() {
    // Only the sound depends on `_isAlive`; the coins are reported either way.
    if (_isAlive->Value() && _pickupAudioEvent)
        _pickupAudioEvent->Raise(IsInAir);
    NotifyCoinsCollected();
    Pickup::OnPickedUp();
}

void CoinPickup::NotifyCoinsCollected() const {
    // Doubling comes before the modifiers, so they start from 2 while the power-up is active.
    const int coins = _activePowerups->DoubleCoinsPowerupActive->Value() ? 2 : 1;
    if (_coinsCollectedEvent)
        _coinsCollectedEvent->Raise(
            AppManagers::CoreRunner().ActiveModifiers->GetModifiedValue(ModifierSubType::Coin, coins, false));
}

VORN_REFLECT(CoinPickup, Pickup) {
    FIELDS(_pickupAudioEvent, _activePowerups, _coinsCollectedEvent);
}

} // namespace VORN::Tarnox
