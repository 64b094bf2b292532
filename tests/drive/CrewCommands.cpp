#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/Files.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceBuilder.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/time/AppTime.h"
#include "json/JsonApi.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <filesystem>

// The test-only command that puts the player in a challenge of a fixture.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// FILE, or else FILE under tests/fixtures/, is a challenge entry as the game data writes one, with two more members:
/// "stage", the current stage from 0, and "resting", the ids of the characters and boards whose rest begins now.
void SetChallenge(Line line) {
    std::filesystem::path path = line.Words[0];
    if (path.is_relative() && !std::filesystem::exists(path))
        path = std::filesystem::path(__FILE__).parent_path() / "../fixtures" / path;
    const std::optional<std::string> text = Platform::TryReadFile(path);
    if (!text)
        throw DriveException("set-challenge: cannot read " + path.string());
    const Shared<ChallengeSetEntry> entry = JsonApi::Deserialize<ChallengeSetEntry>(*text);
    if (!entry)
        throw DriveException("set-challenge: " + path.string() + " is no challenge entry");
    const JsonDict extras = JsonDict::Deserialize(*text);

    const DateTime now = AppCore::Time().ClientLocalTime();
    ChallengeData challenge;
    challenge.Id = entry->ID;
    const ChallengeInstanceBuilder builder{1, std::string(ChallengeInstanceData::DefaultCity), now};
    const Shared<ChallengeInstanceData> instance = builder.Build(challenge, *entry, now.AddHours(-1));
    instance->EndDate = now.AddDays(7);
    instance->LastSeenGroupId = extras.GetInt("stage");
    if (instance->Requirements) {
        instance->Requirements->Populate();
        if (const JsonValue* resting = extras.Find("resting"); resting && resting->AsList())
            for (const JsonValue& id : *resting->AsList()) {
                const std::string item = id.AsString() ? *id.AsString() : "";
                if (instance->Requirements->IsItemRequired<ChallengeRequirements::CharacterKind>(item))
                    instance->Requirements->SetCooldownItem<ChallengeRequirements::CharacterKind>(item, now);
                else
                    instance->Requirements->SetCooldownItem<ChallengeRequirements::BoardKind>(item, now);
            }
    }
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.Model()->ChallengeInstances[instance->ChallengeID] = instance;
    challenges.SetCurrentChallenge(instance);
}

const ScriptCommand commands[] = {
    {"set-challenge FILE", &SetChallenge},
};

} // namespace
} // namespace VORN::Tarnox
