#pragma once

#include "core/Event.h"
#include "foundation/common/NamedAsset.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"
#include "records/events/MissionsData.h"

#include <cstdint>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ProfileModel;

/// The mission conditions that hold right now, as bits of `MissionCondition`. A run system, beside
/// `MissionTargetHelper`; the run calls its motor handlers, and the channels come from the scene data. Main thread
/// only.
class MissionConditionHelper : public AssetSystem {
public:
    /// What a run starts with: the "without" conditions, and the middle lane.
    static constexpr int RunStartMask = 0x7C00 | static_cast<int>(MissionCondition::OnMiddleLane);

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

/// Turns what happens in and around a run into mission progress: `TargetUpdate` and `TargetReset`, heard by the
/// missions and the achievements. A run system; the run calls its motor handlers and `HandleRunTime`, the channels
/// come from the scene data, the wallet, statistics and word hunt are heard through their managers, and the challenges
/// tell it of a claim. Main thread only.
class MissionTargetHelper : public AssetSystem {
public:
    void Initialize() override;
    void Cleanup() override;

    /// Seconds of play in this frame; StayInLane counts each new whole second. A fraction carries over to the next run.
    void HandleRunTime(float delta);
    void HandleCharacterJump(bool isUserTriggered);
    void HandleCharacterRoll() { Notify(MissionTarget::Roll, 1); }
    void HandleCharacterLand(bool landedOnTrain);
    /// `entityType` is what the runner stumbled into, or null.
    void HandleCharacterStumble(const KeyAsset* entityType);
    void HandleCharacterChangedLane() { Reset(MissionTarget::StayInLane); }
    /// The run's points after an addition, and before it.
    void HandlePointsChanged(int64_t points, int64_t previousPoints);
    /// Entry points for other sources of progress.
    void HandlePickup(MissionTarget target, bool isPowerup);
    void HandleEvent(MissionTarget target, int amount) { Notify(target, amount); }
    /// A reward of that challenge was just claimed; `current` is the challenge as its manager now holds it, null when
    /// it holds none. The daily challenge's claims count, and so does its last.
    void HandleChallengeClaimed(std::string_view challengeId, const ChallengeInstanceData* current);

    Event<MissionTarget, int> TargetUpdate;
    Event<MissionTarget> TargetReset;

private:
    VORN_REFLECTED;

    void Notify(MissionTarget target, int amount);
    void Reset(MissionTarget target);
    template <class F>
    void Listen(const Ref<EventChannel>& channel, F handler);
    void HandleProfileLoaded(ProfileModel& profile);
    void StopListeningToProfile();
    void HandleCurrencyUpdated(const Currency& currency, int delta, RewardOrigin origin);

    Ref<EventChannelInt> _coinsCollectedEvent; ///< The coins of one pickup, already doubled.
    Ref<EventChannel> _doubleScorePickedEvent;
    Ref<EventChannel> _jetpackPickedEvent;
    Ref<EventChannel> _keyPickedEvent;
    Ref<EventChannel> _magnetPickedEvent;
    Ref<EventChannel> _mysteryBoxPickedEvent;
    Ref<EventChannel> _pogoStickPickedEvent;
    Ref<EventChannel> _sneakersPickedEvent;
    Ref<EventChannel> _wordTokenPickedEvent;
    Ref<EventChannel> _missionSkipped;
    Ref<EventChannel> _blockerPassed; ///< Once for each obstacle in the runner's lane that it got past alive.
    Ref<KeyAsset> _barrierType;
    Ref<KeyAsset> _bushType;
    Ref<KeyAsset> _lightType;
    Ref<KeyAsset> _trainType;
    Ref<KeyAsset> _movingTrainType;
    Ref<KeyAsset> _powerBoxType;

    float _runTimeTotal = 0;                        ///< Seconds.
    int _runTimeValue = 0;                          ///< Whole seconds already counted.
    std::vector<Ref<EventChannel>> _eventCallbacks; ///< What `Initialize` listened to, for `Cleanup` to leave.
    ProfileModel* _listenedProfile = nullptr;
};

/// Connects both helpers, the run's start, death and end, and the shop to `MissionsManager`. A run system.
class MissionSystem : public AssetSystem {
public:
    void Initialize() override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    void HandleRunStarted();
    void HandleRunEnded();
    void HandleCharacterDied();
    void HandleTargetUpdate(MissionTarget target, int amount);
    void HandlePurchaseComplete(const Shared<struct ProductData>& product);

    Ref<EventChannel> _runStarted;
    Ref<EventChannel> _playerQuitRun;
    Ref<EventChannel> _characterDied;
    double _runStartTime = 0; ///< Game-clock seconds.
    Ref<MissionTargetHelper> _missionTargetHelper;
    Ref<MissionConditionHelper> _missionConditionHelper;
};

} // namespace VORN::Tarnox
