#pragma once

#include "core/Event.h"
#include "core/FunctionRef.h"
#include "core/Ref.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannelEngine.h"
#include "meta/multipliers/ScoreMultiplierSources.h"
#include "records/analytics/SharedFeaturePlacementType.h"
#include "records/economy/Currency.h"
#include "records/events/ActiveMissionsSnapshot.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionSetData.h"
#include "records/events/MissionsModel.h"

#include <vector>

namespace VORN::Tarnox {

class MissionConditionHelper;

/// Owns the mission rules: which set is active, how a run moves its missions on, when missions and sets complete, how
/// the player claims what a run did, how a mission is skipped, and when a finished set pays and the next one begins.
/// Works on the current profile's `MissionsModel`. Owned by `AppManagers`, as `AppManagers::Missions()`; main thread
/// only, and every event is raised inside the operation that causes it.
class MissionsManager : public Trackable, public IMissionMultiplierSource {
public:
    /// Listens to the profile and the game data; each load, merge or processing takes the model again.
    void Initialize();

    /// Story sets first, then the repeatable ones over and over; null, with an error, once nothing is left.
    Shared<MissionSetData> GetMissionSet(int index) const;
    int CurrentMissionSetIndex() const override;
    void ListenForMissionSet(const Delegate<>& changed) override { OnActiveMissionSetUpdated.Add(changed); }
    /// The current set's, or null.
    Shared<RewardItemData> CurrentReward() const;
    bool IsActiveSetCompleted() const;
    bool IsActiveSetCompletedAndClaimed() const;
    /// Completed, with some progress that the player has not seen.
    bool IsActiveSetClaimable() const;
    static bool IsSetCompleted(const std::vector<Shared<MissionEntry>>& missions);
    static bool IsSetCompletedAndClaimable(const std::vector<Shared<MissionEntry>>& missions);
    /// The missions badge: completed missions not yet shown on the missions screen.
    int UnclaimedCompletedMissions() const;
    /// Copies, so that later changes do not reach it.
    ActiveMissionsSnapshot GetStateSnapshot() const;
    /// The active missions themselves; empty before a profile is loaded.
    const std::vector<Shared<MissionEntry>>& ActiveMissions() const;

    /// Coins: the data's minimum plus its inflation for each set, capped at its maximum.
    Currency GetMissionSkipCost() const;
    /// This mission is the one that an ad may complete, and the "skipMission" placement is not capped.
    bool IsValidWithAds(int index) const;
    /// Completes a mission that the player paid for; the caller takes the coins. An index outside the set, or a
    /// mission that is already complete, is ignored, so that a second tap cannot be charged.
    void SetMissionAsPurchased(int index);
    /// The same for a mission completed by watching an ad.
    void SetMissionAsCompletedByAds(int index);
    void SetMissionAsCompleted(const Shared<MissionEntry>& mission, MissionCompletion completion);
    /// Shows the player what the runs did: false when there was nothing new.
    bool TryClaimProgress(const Shared<MissionEntry>& mission, MissionCompletion completion,
                          SharedFeaturePlacementType placementType);
    bool TryClaimSetProgress(MissionCompletion completion, SharedFeaturePlacementType placementType);
    /// Pays a completed and claimed set and starts the next one; true when it did.
    bool TryUpdateMissionSet();

    // For the developer tools.
    void ClaimMissionProgress(const Shared<MissionEntry>& mission);
    /// Moves on without paying.
    void SkipMissionSet();
    void SetMissionProgress(const Shared<MissionEntry>& mission, int progress);
    void SetMissionProgressClaimed(const Shared<MissionEntry>& mission, int progress);

    // Called by the run's `MissionSystem`.
    void ClearMissionsBeforeRun();
    void CalculateMissionsStateAfterRun();
    /// `runTime` in seconds of play since the run started.
    void CalculateMissionsAfterDied(float runTime);
    void OnTargetUpdate(MissionTarget target, int amount, const MissionConditionHelper& conditions);
    void OnTargetReset(MissionTarget target);
    void OnConditionReset(MissionCondition condition);

    Event<> OnProgressUpdated;
    Event<> OnActiveMissionSetUpdated;
    Event<Shared<MissionSetData>> OnMissionSetCompleted; ///< Never with null.
    Event<> OnMissionSetClaimable;
    Event<Shared<MissionEntry>> OnMissionPurchased;
    Event<Shared<MissionEntry>> OnMissionCompleted;
    Event<Shared<MissionEntry>, SharedFeaturePlacementType> OnMissionCompletedClaimed;

private:
    void InitializeMissions();
    void ActivateMissionSet();
    void RefreshAdsPlacements();
    /// The ad interval of the game data has passed since the last offer was made; exactly the interval counts.
    static bool IsCooldownReached(const MissionsModel& model, DateTime now);
    void NotifyIfSetStateUpdated();
    /// Null for an index outside the set or a mission already complete.
    Shared<MissionEntry> IncompleteMission(int index) const;
    void ResetProgress(const Shared<MissionEntry>& mission);
    void NotifyOrMark(bool notify);
    /// Starts again from 0 every open mission that `matches`.
    void ResetOpenMissions(FunctionRef<bool(const MissionEntry&)> matches);

    Shared<MissionsModel> _missionsModel;
    std::vector<Shared<MissionEntry>> _toCompleteMissions;
    /// Built outside the registry, so the levels file does not reach this channel.
    Log _logger{std::make_shared<LogChannelEngine>("MissionsManager", LogLevel::Error | LogLevel::Info)};
};

} // namespace VORN::Tarnox
