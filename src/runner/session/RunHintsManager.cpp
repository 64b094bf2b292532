#include "runner/session/RunHintsManager.h"

#include "core/Text.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void RunHintListener::Initialize(RunHint hint) {
    _hint = std::move(hint);
    HideHint();
}

void RunHintListener::HideHint() {
    _currentState = State::Hidden;
    OnHintStateChanged.Raise(false);
}

void RunHintListener::OnConditionChanged(bool active) {
    if (!active) {
        HideHint();
    } else if (_currentState == State::Hidden) {
        _currentState = State::ReadyToShow;
        OnHintStateChanged.Raise(true);
    }
}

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
    if (challenge && *challenge && EqualsIgnoreCase((*challenge)->ChallengeID, milestone->ChallengeID) &&
        milestone->Target >= (*challenge)->GetHighestRequirement())
        _isHintDisabled = true;
}

void RunHintsManager::Initialize(std::span<const RunHint> hints) {
    CleanupHints();
    for (const RunHint& hint : hints) {
        Shared<RunHintListener> listener = GetListener(hint);
        if (!listener)
            continue;
        listener->Initialize(hint);
        listener->StartListening();
        HintListeners.push_back(std::move(listener));
    }
}

void RunHintsManager::CleanupHints() {
    for (const Shared<RunHintListener>& listener : HintListeners)
        listener->StopListening();
    HintListeners.clear();
}

Shared<RunHintListener> RunHintsManager::GetListener(const RunHint& hint) {
    if (hint.Condition == RunHintCondition::NotOnHoverboard)
        return New<HoverboardHintListener>();
    return nullptr;
}

} // namespace VORN::Tarnox
