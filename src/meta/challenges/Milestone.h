#pragma once

#include "core/Event.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class RunSessionData;

enum class MilestoneType { ScoreMilestone = 3 };

/// A goal that the runner can reach during a run.
// TODO(milestones): the other types, and how a goal is shown.
class Milestone {
public:
    Tarnox::MilestoneType MilestoneType = MilestoneType::ScoreMilestone;
    int64_t Target = 0;          ///< In the unit of its type.
    int64_t ConvertedTarget = 0; ///< In points.
    int Priority = 0;
    std::string ChallengeID;
    std::string GroupId; ///< Of its display.
};
using Milestones = std::vector<Shared<Milestone>>;

/// Watches a run for one milestone.
// TODO(milestones): the watching; no feature sets a milestone yet.
class MilestoneProvider {
public:
    void StartListening() {}
    void StopListening() {}
    bool IsReached() const { return false; }
    /// What the revive screen says of it.
    std::string GetLocalizedReviveHintHeadline() const;
    std::string GetLocalizedReviveHintDescription() const;

    Shared<Milestone> data;
    Event<Shared<Milestone>> OnMilestoneReached;
};

namespace MilestoneProviderFactory {
inline Shared<MilestoneProvider> GetProvider(Shared<Milestone> milestone, RunSessionData& runSession) {
    const auto provider = New<MilestoneProvider>();
    provider->data = std::move(milestone);
    return provider;
}
} // namespace MilestoneProviderFactory

} // namespace VORN::Tarnox
