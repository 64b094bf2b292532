#include "core/Reflect.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that read the challenges and move the clock on.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

JsonList States(const auto& tiers) {
    JsonList states;
    for (const auto& tier : tiers)
        states.push_back(static_cast<int>(tier->State));
    return states;
}

/// The challenge's competitors as the tab would fetch them, in the backend's order; `null` without a group.
JsonValue Group(Line line, ChallengeManager& challenges) {
    const Task<Shared<ChallengeGroup>> fetch = challenges.FetchChallengeGroup(line.Words[0]);
    line.Game.WaitUntil("the challenge's group", [&] { return fetch.IsCompleted(); });
    const Shared<ChallengeGroup> group = fetch.Result();
    if (!group)
        return nullptr;
    JsonList players;
    for (const auto& player : group->Players)
        players.push_back(JsonDict{{"name", player->Name}, {"score", player->Score}, {"me", player->IsMe}});
    return players;
}

/// One challenge's state as one line of JSON; `null` when the player holds none under that id.
void Challenge(Line line) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> instance = challenges.GetChallenge(line.Words[0]);
    if (!instance) {
        line.Out << JsonDict{{"challenge", line.Words[0]}, {"instance", nullptr}}.Serialize() << std::endl;
        return;
    }
    JsonList requirements;
    for (const auto& tier : instance->RewardTiers)
        requirements.push_back(tier->RequiredScore);
    JsonDict elite;
    if (const auto& part = instance->EliteChallenge) {
        JsonList eliteScores;
        for (const auto& tier : part->RewardTiers)
            eliteScores.push_back(tier->RequiredScore);
        elite = JsonDict{{"id", part->Id},
                         {"unlockingValue", part->UnlockingValue},
                         {"unlocked", part->Unlocked},
                         {"participating", part->Participating},
                         {"scores", std::move(eliteScores)},
                         {"states", States(part->RewardTiers)}};
    }
    std::string city;
    if (instance->Requirements && instance->Requirements->Progress)
        for (const auto& requirement : instance->Requirements->Progress->Data)
            city = requirement->Value;
    line.Out << JsonDict{{"challenge", instance->ChallengeID},
                         {"city", city},
                         {"entry", instance->CurrentSetEntryID},
                         {"start", instance->StartDate.ToIso8601()},
                         {"end", instance->EndDate.ToIso8601()},
                         {"running", challenges.IsRunning(*instance)},
                         {"score", instance->CurrentScore},
                         {"stage", instance->LastSeenGroupId},
                         {"scores", std::move(requirements)},
                         {"states", States(instance->RewardTiers)},
                         {"elite", elite.empty() ? JsonValue(nullptr) : JsonValue(std::move(elite))},
                         {"access", EnumName(challenges.GetAccessState(*instance))},
                         {"boughtSeconds",
                          challenges.IsAccessGranted(*instance) ? challenges.GetTimeLeftInChallenge(*instance) : 0.0},
                         {"current", challenges.GetCurrentChallenge() == instance},
                         {"group", Group(line, challenges)}}
                    .Serialize()
             << std::endl;
}

const ScriptCommand commands[] = {
    {"challenge ID", &Challenge},
    {"advance-clock HOURS", [](Line line) { line.Game.AdvanceClock(TimeSpan::FromHours(line.Number(0))); }},
};

} // namespace

} // namespace VORN::Tarnox
