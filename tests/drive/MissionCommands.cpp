#include "core/Reflect.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/events/missions/MissionsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that read the missions and move them on, as runs and the developer tools would.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

Shared<MissionEntry> Active(Line line) {
    const auto& missions = AppManagers::Missions().ActiveMissions();
    const int index = line.Int(0);
    if (index < 0 || index >= std::ssize(missions))
        throw DriveException("no active mission " + line.Words[0]);
    return missions[static_cast<size_t>(index)];
}

/// The active set as one line of JSON: its number, the mission that an ad may skip, and each mission.
void Missions(Line line) {
    const MissionsModel& model = *AppManagers::Profiles().Current->Missions;
    JsonList missions;
    for (const Shared<MissionEntry>& mission : model.ActiveMissions)
        missions.push_back(JsonDict{{"target", EnumName(mission->Target)},
                                    {"condition", EnumName(mission->Condition)},
                                    {"progress", mission->Progress},
                                    {"claimed", mission->ClaimedProgress},
                                    {"goal", mission->Goal},
                                    {"completed", mission->Completed}});
    line.Out << JsonDict{{"set", model.CurrentMissionSet},
                         {"skipWithAd", model.CurrentSkipWithAdsMission},
                         {"skipCost", AppManagers::Missions().GetMissionSkipCost().Value},
                         {"missions", std::move(missions)}}
                    .Serialize()
             << std::endl;
}

/// Completes the mission as reaching its goal in a run would.
void CompleteMission(Line line) {
    AppManagers::Missions().SetMissionAsCompleted(Active(line), MissionCompletion::Objective);
}

/// Fails unless the mission is done, or still open.
void ExpectMission(Line line) {
    const bool done = line.Choice(1, "done|open") == 0;
    if (Active(line)->Completed != done)
        throw DriveException("mission " + line.Words[0] + (done ? " is still open" : " is done"));
}

/// Moves on to set N without paying, as the developer tools do.
void MissionSet(Line line) {
    MissionsManager& missions = AppManagers::Missions();
    const int target = line.Int(0);
    if (target < missions.CurrentMissionSetIndex())
        throw DriveException("the missions cannot go back to set " + line.Words[0]);
    while (missions.CurrentMissionSetIndex() < target)
        missions.SkipMissionSet();
}

const ScriptCommand commands[] = {
    {"missions", &Missions},
    {"complete-mission INDEX", &CompleteMission},
    {"expect-mission INDEX done|open", &ExpectMission},
    {"mission-set N", &MissionSet},
};

} // namespace
} // namespace VORN::Tarnox
