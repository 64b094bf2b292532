#pragma once

#include "meta/challenges/MilestoneProvider.h"

namespace VORN::Tarnox {

class RunSessionData;
class RunSessionVariable;
class RunVariableGroup;

/// Follows one of the run's statistics: the total, or only what was gained on a board or on foot.
class RunVariableMilestoneProvider final : public MilestoneProvider {
public:
    RunVariableMilestoneProvider(RunVariableGroup& group, bool onBoard, bool onRunning, Shared<Milestone> milestone);

    /// Rounded down.
    int64_t GetPointsEarned() const;
    /// With `Sum`, the progress before the run as well.
    int64_t GetCurrent() const override;
    void StartListening() override;
    void StopListening() override;
    /// Has the statistic say again whether it is the one that grows.
    void Initialize() const;
    bool ShouldShowScore() const { return data->ShowScore; }

    Event<bool> OnToggle;

private:
    void Toggle(bool active) { OnToggle.Raise(active); }

    RunSessionVariable& _runSessionVariable;
};

namespace MilestoneProviderFactory {
/// On the run's coins for a coin milestone, else on its points.
Shared<RunVariableMilestoneProvider> GetProvider(Shared<Milestone> milestone, RunSessionData& runSessionData);
} // namespace MilestoneProviderFactory

} // namespace VORN::Tarnox
