#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfos.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"

// The commands that open a challenge's popup and give it a score, as a card and a run would.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

Shared<ChallengeInstanceData> Held(Line line) {
    const Shared<ChallengeInstanceData> instance = AppManagers::Challenges().GetChallenge(line.Words[0]);
    if (!instance)
        throw DriveException("no challenge " + line.Words[0]);
    return instance;
}

/// Queues the challenge popup on the challenge, its travel and access buttons usable.
void OpenChallenge(Line line) {
    const Shared<ChallengeInstanceData> instance = Held(line);
    const Shared<ChallengeInstanceData> related = AppManagers::Challenges().GetChallenge(instance->RelatedChallenge);
    UIManager::Navigation().QueueNavigation("ui_generic_challenge_popup_view",
                                            ChallengeStateInfo::From(*instance, related.get(), true));
}

/// Counts a run of that score for the challenge, by its own rule (the best run, or the sum).
void ChallengeScore(Line line) {
    const Shared<ChallengeInstanceData> instance = Held(line);
    AppManagers::Challenges().UpdateChallengeInstance(*instance, instance->ChallengeID, line.Int(1));
}

const ScriptCommand commands[] = {
    {"open-challenge ID", &OpenChallenge},
    {"challenge-score ID SCORE", &ChallengeScore},
};

} // namespace
} // namespace VORN::Tarnox
