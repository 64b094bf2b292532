/*
 * Reports whether a hint about boards is available, which is while the runner is on foot.
 * StartListening hooks two events of the run manager: a board change evaluates the hint again, and
 * a completed milestone can set _isHintDisabled, which nothing here clears. The board handler
 * reads the session data, so that must be updated before the event is raised.
 */
#include "runner/session/HoverboardHintListener.h"

#include "core/Text.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {

void HoverboardHintListener::StartListening() {
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    runner.OnHoverboardActivated.Add(this, &HoverboardHintListener::HandleHoverboardActivated);
    runner.OnMilestoneCompleted.Add(this, &HoverboardHintListener::HandleMilestoneCompleted);
}

void HoverboardHintListener::StopListening() {
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    runner.OnHoverboardActivated.RemoveAll(this);
    runner.OnMilestoneCompleted.RemoveAll(this);
}

bool HoverboardHintListener::GetCurrentState() const {
    return !AppManagers::CoreRunner().RunSessionData.HoverboardActive;
}

void HoverboardHintListener::HandleHoverboardActivated() {
    OnConditionChanged(GetCurrentState() && !_isHintDisabled);
}

void HoverboardHintListener::HandleMilestoneCompleted(const Shared<Milestone>& milestone) {
    const auto* challenge = std::any_cast<Shared<ChallengeInstanceData>>(&Hint().Context);
    // The cast gives null when the context holds another type, so a hint without a challenge is
    // not disabled here.
    if (challenge && *challenge && EqualsIgnoreCase((*challenge)->ChallengeID, milestone->ChallengeID) &&
        milestone->Target >= (*challenge)->GetHighestRequirement())
        _isHintDisabled = true;
}

} // namespace VORN::Tarnox
