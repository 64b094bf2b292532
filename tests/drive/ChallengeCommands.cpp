/*
 * Shows challenges to a drive script as JSON, checks single fields of them and moves the game's
 * clock. ChallengeState builds the one picture that both printing and checking use, so a field
 * added there can be expected at once. The competitors are fetched for printing alone, since that
 * means waiting for a task; a check sees null in their place.
 */
#include "core/Reflect.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <cmath>
#include <compare>
#include <ostream>

// The commands that read the challenges and move the clock on.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

// Takes the tiers of the challenge and of its elite part alike, and writes the states as numbers,
// such as [1,0,0].
JsonList States(const auto& tiers) {
    JsonList states;
    for (const auto& tier : tiers)
        states.push_back(static_cast<int>(tier->State));
    return states;
}

/// The challenge's competitors as the tab would fetch them, in the backend's order; `null` without a group.
JsonValue Group(Line line, ChallengeManager& challenges) {
    // The fetch ends in some later frame, so the game has to run on before the result is read.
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

/// One challenge's state; `instance` is `null` when the player holds none under that id.
JsonDict ChallengeState(Line line, bool withGroup) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> instance = challenges.GetChallenge(line.Words[0]);
    if (!instance)
        return JsonDict{{"challenge", line.Words[0]}, {"instance", nullptr}};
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
    // Stays empty without requirements; with several, the value of the last one is kept.
    std::string city;
    if (instance->Requirements && instance->Requirements->Progress)
        for (const auto& requirement : instance->Requirements->Progress->Data)
            city = requirement->Value;
    // The elite part is null if the challenge has none, and boughtSeconds is 0 unless access has
    // been granted. Whether it is the current one is decided by identity, not by comparing ids.
    return JsonDict{
        {"challenge", instance->ChallengeID},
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
        {"boughtSeconds", challenges.IsAccessGranted(*instance) ? challenges.GetTimeLeftInChallenge(*instance) : 0.0},
        {"current", challenges.GetCurrentChallenge() == instance},
        {"group", withGroup ? Group(line, challenges) : JsonValue(nullptr)}};
}

void Challenge(Line line) {
    line.Out << ChallengeState(line, true).Serialize() << std::endl;
}

/// Fails unless the challenge's number (its `score`, say) compares so with the value, or its text is the value.
void ExpectChallenge(Line line) {
    const std::string& key = line.Words[1];
    const JsonValue value = ChallengeState(line, false).At(key);
    const size_t comparison = line.Choice(2, "=|<|>");
    // Text, a truth and a list such as the tiers' `states` compare as their JSON text: "true", "[1,0,0]".
    const std::string& expected = line.Words[3];
    // Numbers are compared as such when the field is not text and the expected word has nothing
    // but digits, signs and points. The brackets of "[1,0,0]" make that a comparison of texts.
    const bool numeric = !value.AsString() && expected.find_first_not_of("-0123456789.") == std::string::npos;
    std::string text = value.AsString() ? *value.AsString() : value.ToString();
    // A truth is written "True" here and lowered to its JSON form; a field that is text keeps its
    // capitals.
    if (!value.AsString() && (text == "True" || text == "False"))
        text = text == "True" ? "true" : "false";
    // A value that is no number becomes NAN, which is unordered, so all three comparisons fail and
    // the command throws. Texts are ordered by character, which puts "10" before "9"; their order
    // is converted so that both branches have one type.
    const auto order =
        numeric ? value.ToDouble().value_or(NAN) <=> line.Number(3) : std::partial_ordering(text <=> expected);
    if (!(comparison == 0 ? order == 0 : comparison == 1 ? order < 0 : order > 0))
        throw DriveException(line.Words[0] + "'s " + key + " is " + value.ToString() + ".");
}

// The hours may exceed a day: 36 moves the clock on by a day and a half.
const ScriptCommand commands[] = {
    {"challenge ID", &Challenge},
    {"expect-challenge ID KEY =|<|> VALUE", &ExpectChallenge},
    {"advance-clock HOURS", [](Line line) { line.Game.AdvanceClock(TimeSpan::FromHours(line.Number(0))); }},
};

} // namespace

} // namespace VORN::Tarnox
