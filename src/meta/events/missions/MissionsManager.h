#pragma once

#include "core/Event.h"
#include "core/Ref.h"

namespace VORN::Tarnox {

struct MissionEntry;
struct MissionSetData;

/// Tracks the missions and their sets. Owned by `AppManagers`.
// TODO(missions): the manager itself; until then it answers as if the feature had nothing on.
class MissionsManager : public Trackable {
public:
    void Initialize() {}
    bool IsActiveSetClaimable() const { return false; }
    int CurrentMissionSetIndex() const { return 0; }
    int UnclaimedCompletedMissions() const { return 0; }

    Event<> OnMissionSetClaimable;
    Event<Shared<MissionEntry>> OnMissionCompleted;
    Event<Shared<MissionSetData>> OnMissionSetCompleted;
    Event<> OnActiveMissionSetUpdated;
    Event<> OnProgressUpdated;
};

} // namespace VORN::Tarnox
