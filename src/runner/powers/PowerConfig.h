/*
 * Holds the authored settings that `Power` reads and does not change: timing, effects, pausing
 * rules, property values and channels.
 */
#pragma once

#include "foundation/signals/EventChannel.h"
#include "runner/powers/Power.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/PropertyValue.h"
#include "runner/powers/PropertyValues.h"

namespace VORN::Tarnox {

/// One power at one upgrade level.
class PowerConfig final : public DataAsset {
public:
    Power::DurationType DurationType = Power::DurationType::ExpireAfterDuration;
    Power::ActivationType ActivationType = Power::ActivationType::Immediate;
    float BaseDuration = 10; ///< Seconds.
    // Only counts for a permanent power that is not passive.
    float BaseCooldown = 10;
    std::string PowerId;
    std::vector<Ref<PowerEffect>> EffectTemplates;
    std::string MutexGroupName; ///< Adding a power ends the others of its group.
    std::string PauseGroupName;
    // Paused by a power whose `PauseGroupName` is the same; an empty name matches none.
    std::string PausedByGroupName;
    std::vector<Ref<PowerConfig>> PausedBy;
    bool PausedByHeadstart = false;
    std::vector<PropertyValue> ActivePropertyValues;
    // Apply from `Initialize` to `Expire`, whether or not the power is on.
    std::vector<PropertyValue> PassivePropertyValues;
    std::vector<Ref<EventChannel>> OnActivated;
    std::vector<Ref<EventChannel>> OnDeactivated;
    std::vector<Ref<EventChannel>> OnExpired;
    bool IsRegularBoard = false;
    bool IsRandomBoard = false;
    bool IsFlightPower = false;
};

} // namespace VORN::Tarnox
