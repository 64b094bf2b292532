#pragma once

#include "core/Event.h"
#include "records/challenges/Milestone.h"

#include <string>

namespace VORN::Tarnox {

class RunSessionData;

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
