/*
 * Tracks which mission conditions hold during a run in a single bit mask. Channel events and the
 * run's motor handlers set and clear bits, and ConditionCheck reads them. A broken "without"
 * condition mostly takes another path: Reset leaves the mask alone and raises ConditionReset for
 * listeners to act on.
 */
#include "meta/events/missions/MissionConditionHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "core/Time.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

// The condition helper.

template <class F>
void MissionConditionHelper::Listen(const Ref<EventChannel>& channel, F handler) {
    // An unset channel is skipped and not recorded, so a condition without its channel simply
    // never changes by that route.
    if (!channel)
        return;
    channel->AddListener(this, handler);
    _eventCallbacks.push_back(channel);
}

void MissionConditionHelper::Initialize() {
    // Drops earlier listeners first, so that a second Initialize does not handle each event twice.
    Cleanup();
    Listen(_scoreBoosterAdded, [this] {
        // Here the "without" bit really leaves the mask, and it stays out until ResetConditions.
        // Coins and powerups below only raise a reset.
        Add(MissionCondition::WithScoreBooster);
        Remove(MissionCondition::WithoutScoreBooster);
    });
    Listen(_coinPickedEvent, [this] { Reset(MissionCondition::WithoutCoins); });
    for (const auto& powerup :
         {_doubleJumpPickedEvent, _jetpackPickedEvent, _magnetPickedEvent, _pogoStickPickedEvent, _sneakersPickedEvent})
        Listen(powerup, [this] { Reset(MissionCondition::WithoutPowerups); });
    // Ties a bit to a pair of channels: it holds from the first one's event until the second
    // one's.
    const auto between = [this](const Ref<EventChannel>& on, const Ref<EventChannel>& off, MissionCondition bit) {
        Listen(on, [this, bit] { Add(bit); });
        Listen(off, [this, bit] { Remove(bit); });
    };
    between(_jetpackEnabledEvent, _jetpackDisabledEvent, MissionCondition::WithJetpack);
    between(_magnetEnabledEvent, _magnetDisabledEvent, MissionCondition::WithMagnet);
    between(_pogoStickEnabledEvent, _pogoStickDisabledEvent, MissionCondition::WithPogoStick);
    between(_sneakersEnabledEvent, _sneakersDisabledEvent, MissionCondition::WithSneakers);
    ResetConditions();
}

void MissionConditionHelper::Cleanup() {
    for (const Ref<EventChannel>& channel : _eventCallbacks)
        if (channel)
            channel->RemoveListeners(this);
    _eventCallbacks.clear();
}

bool MissionConditionHelper::ConditionCheck(MissionCondition condition) const {
    const auto bits = static_cast<unsigned>(condition);
    // Values 0, 1 and 2 pass whatever the mask holds. Otherwise one shared bit is enough: 12
    // against a mask of 8 gives 8 and passes, against a mask of 3 it gives 0 and fails.
    return bits < 3 || (bits & static_cast<unsigned>(_conditionMask)) != 0;
}

void MissionConditionHelper::HandleCharacterJump(bool isUserTriggered) {
    // A jump the player did not trigger still puts the runner in the air, but does not break the
    // "without jumps" condition.
    if (isUserTriggered)
        Reset(MissionCondition::WithoutJumps);
    Add(MissionCondition::WhileInAir);
}

void MissionConditionHelper::HandleCharacterChangedLane(float x) {
    // All three lanes are cleared first, so that exactly one holds afterwards. The bounds are
    // strict: -10 and 10 themselves count as the middle lane.
    Remove(MissionCondition::OnLeftLane);
    Remove(MissionCondition::OnMiddleLane);
    Remove(MissionCondition::OnRightLane);
    Add(x < -10  ? MissionCondition::OnLeftLane
        : x > 10 ? MissionCondition::OnRightLane
                 : MissionCondition::OnMiddleLane);
}

// The bit stays set, so ConditionCheck goes on passing and progress can build up again straight
// after the reset.
void MissionConditionHelper::Reset(MissionCondition condition) {
    if (condition != MissionCondition::None)
        ConditionReset.Raise(condition);
}

VORN_REFLECT(MissionConditionHelper, AssetSystem) {
    FIELDS(_scoreBoosterAdded, _coinPickedEvent, _doubleJumpPickedEvent, _jetpackPickedEvent, _magnetPickedEvent,
           _pogoStickPickedEvent, _sneakersPickedEvent, _jetpackEnabledEvent, _jetpackDisabledEvent,
           _magnetEnabledEvent, _magnetDisabledEvent, _pogoStickEnabledEvent, _pogoStickDisabledEvent,
           _sneakersEnabledEvent, _sneakersDisabledEvent);
}

} // namespace VORN::Tarnox
