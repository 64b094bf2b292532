#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/time/AppTime.h"
#include "json/JsonApi.h"

// The commands that put a held challenge in the state a world tour card shows.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

ChallengeInstanceData& Held(Line line) {
    const Shared<ChallengeInstanceData> instance = AppManagers::Challenges().GetChallenge(line.Words[0]);
    if (!instance)
        throw DriveException("no challenge " + line.Words[0] + " is held");
    return *instance;
}

/// The tiers' states in order, as numbers (0 locked, 1 unclaimed, 10 claimed); the tiers not named stay.
void Tiers(Line line) {
    ChallengeInstanceData& challenge = Held(line);
    for (size_t index = 1; index < line.Words.size() && index - 1 < challenge.RewardTiers.size(); ++index)
        challenge.RewardTiers[index - 1]->State = static_cast<RewardState>(line.Int(index));
    AppManagers::Challenges().OnUpdateChallengeNotifications.Raise();
}

/// Moves its start that many hours before now, so that its stages open by their hours.
void Started(Line line) {
    Held(line).StartDate = AppCore::Time().ClientLocalTime().AddHours(-line.Number(1));
}

/// Asks for that base score multiplier before the player may enter.
void Lock(Line line) {
    ChallengeInstanceData& challenge = Held(line);
    if (!challenge.Requirements)
        challenge.Requirements = New<ChallengeRequirements>();
    challenge.Requirements->Access = JsonApi::Deserialize<RequirementsCollection>(
        R"({"data": [{"type": "BaseMultiplier", "operator": "GreaterEqual", "value": ")" + std::to_string(line.Int(1)) +
        R"("}]})");
}

const ScriptCommand commands[] = {
    {"challenge-tiers ID STATE...", &Tiers},
    {"challenge-started ID HOURS", &Started},
    {"challenge-lock ID MULTIPLIER", &Lock},
};

} // namespace
} // namespace VORN::Tarnox
