#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/ChallengeStateInfo.h"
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

/// Queues the challenge-started or challenge-completed popup on the challenge, as the queue and the end screen do.
void OpenChallengePopup(Line line) {
    const size_t kind = line.Choice(0, "started|completed");
    auto state = New<ChallengePopupStateInfo>();
    state->ChallengeId = AppManagers::Challenges().GetChallenge(line.Words[1]) ? line.Words[1] : std::string();
    if (state->ChallengeId.empty())
        throw DriveException("no challenge " + line.Words[1]);
    UIManager::Navigation().QueueNavigation(
        kind == 0 ? "ui_challenge_started_popup_view" : "ui_challenge_completed_popup_view", state);
}

const ScriptCommand commands[] = {
    {"open-challenge ID", &OpenChallenge},
    {"challenge-score ID SCORE", &ChallengeScore},
    {"open-challenge-popup started|completed ID", &OpenChallengePopup},
};

} // namespace
} // namespace VORN::Tarnox
