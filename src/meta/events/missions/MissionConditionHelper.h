#pragma once

#include <cstdint>

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"
#include "foundation/signals/EventChannel.h"
#include "records/economy/Currency.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"

namespace VORN::Tarnox {

/// The mission conditions that hold right now, as bits of `MissionCondition`. A run system, beside
/// `MissionTargetHelper`; the run calls its motor handlers, and the channels come from the scene data. Main thread
/// only.
class MissionConditionHelper : public AssetSystem {
public:
    /// What a run starts with: the "without" conditions. No lane holds until the runner's first lane change.
    static constexpr int RunStartMask = 0x7C00;

    void Initialize() override;
    void Cleanup() override;

    /// None, Exactly and SingleRun always pass; any other passes when one of its bits holds.
    bool ConditionCheck(MissionCondition condition) const;
    void ResetConditions() { _conditionMask = RunStartMask; }
    int ConditionMask() const { return _conditionMask; }

    void HandleCharacterJump(bool isUserTriggered);
    void HandleCharacterRoll() { Reset(MissionCondition::WithoutRolls); }
    /// `x` is where the runner's body now is: left of -10 the left lane, right of 10 the right one.
    void HandleCharacterChangedLane(float x);
    void HandleFlightStarted() { Add(MissionCondition::WhileInAir); }
    void HandleFallStarted() { Add(MissionCondition::WhileInAir); }
    void HandleLanded() { Remove(MissionCondition::WhileInAir); }

    /// A "without" condition broke: its missions start again from 0.
    Event<MissionCondition> ConditionReset;

private:
    VORN_REFLECTED;

    void Add(MissionCondition condition) { _conditionMask |= static_cast<int>(condition); }
    void Remove(MissionCondition condition) { _conditionMask &= ~static_cast<int>(condition); }
    void Reset(MissionCondition condition);
    template <class F>
    void Listen(const Ref<EventChannel>& channel, F handler);

    Ref<EventChannel> _scoreBoosterAdded;
    Ref<EventChannel> _coinPickedEvent;
    Ref<EventChannel> _doubleJumpPickedEvent;
    Ref<EventChannel> _jetpackPickedEvent;
    Ref<EventChannel> _magnetPickedEvent;
    Ref<EventChannel> _pogoStickPickedEvent;
    Ref<EventChannel> _sneakersPickedEvent;
    Ref<EventChannel> _jetpackEnabledEvent;
    Ref<EventChannel> _jetpackDisabledEvent;
    Ref<EventChannel> _magnetEnabledEvent;
    Ref<EventChannel> _magnetDisabledEvent;
    Ref<EventChannel> _pogoStickEnabledEvent;
    Ref<EventChannel> _pogoStickDisabledEvent;
    Ref<EventChannel> _sneakersEnabledEvent;
    Ref<EventChannel> _sneakersDisabledEvent;

    int _conditionMask = RunStartMask;
    std::vector<Ref<EventChannel>> _eventCallbacks; ///< What `Initialize` listened to, for `Cleanup` to leave.
};

} // namespace VORN::Tarnox
