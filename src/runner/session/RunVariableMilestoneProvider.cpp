/*
 * Measures a milestone by one variable of the run's coins or points. The factory picks the group
 * from the milestone's type and the constructor picks the total or a part; once StartListening has
 * run, changes of that variable lead to Check and its toggles to Toggle.
 */
#include "runner/session/RunVariableMilestoneProvider.h"

#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableGroup.h"

namespace VORN::Tarnox {

// On board wins if both flags are set; with neither, the total is watched.
RunVariableMilestoneProvider::RunVariableMilestoneProvider(RunVariableGroup& group, bool onBoard, bool onRunning,
                                                           Shared<Milestone> milestone)
    : MilestoneProvider(std::move(milestone)), _runSessionVariable(onBoard     ? group.OnBoard
                                                                   : onRunning ? group.OnRunning
                                                                               : group.Current) {}

int64_t RunVariableMilestoneProvider::GetPointsEarned() const {
    return _runSessionVariable.Value();
}

int64_t RunVariableMilestoneProvider::GetCurrent() const {
    // With a base of 100 and 30 earned, Sum gives 130, while the other behaviours give 30.
    return data->SuccessBehaviour == ChallengeSuccessBehaviour::Sum ? data->Base + GetPointsEarned()
                                                                    : GetPointsEarned();
}

void RunVariableMilestoneProvider::StartListening() {
    // Removing old handlers first keeps a second call from making every change count twice.
    StopListening();
    _runSessionVariable.OnChanged.Add(this, [this] { Check(); });
    _runSessionVariable.OnToggle.Add(this, [this](bool active) { Toggle(active); });
}

void RunVariableMilestoneProvider::StopListening() {
    _runSessionVariable.OnChanged.RemoveAll(this);
    _runSessionVariable.OnToggle.RemoveAll(this);
}

void RunVariableMilestoneProvider::Initialize() const {
    // Raises the current toggle state again, so call it after StartListening; otherwise this
    // provider misses the signal. Other listeners of the same variable hear it too.
    _runSessionVariable.Activate();
}

Shared<RunVariableMilestoneProvider> MilestoneProviderFactory::GetProvider(Shared<Milestone> milestone,
                                                                           RunSessionData& runSessionData) {
    const ChallengeSuccessParameter parameter = milestone->SuccessParameter;
    if (milestone->MilestoneType == MilestoneType::CoinsMilestone)
        return New<RunVariableMilestoneProvider>(
            runSessionData.Coins, parameter == ChallengeSuccessParameter::CoinsOnBoard,
            parameter == ChallengeSuccessParameter::CoinsRunning, std::move(milestone));
    // Every type other than coins is measured in points.
    return New<RunVariableMilestoneProvider>(
        runSessionData.Points, parameter == ChallengeSuccessParameter::ScoreOnBoard,
        parameter == ChallengeSuccessParameter::ScoreRunning, std::move(milestone));
}

} // namespace VORN::Tarnox
