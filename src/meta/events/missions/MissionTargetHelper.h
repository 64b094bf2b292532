#pragma once

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"
#include "foundation/common/KeyAsset.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"

#include <cstdint>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ProfileModel;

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

} // namespace VORN::Tarnox
