#pragma once

#include "runner/session/RunHintListener.h"

namespace VORN::Tarnox {

class Milestone;

/// Offers its hint while the runner is on foot, until the hint's challenge has nothing more to give.
class HoverboardHintListener final : public RunHintListener {
public:
    void StartListening() override;
    void StopListening() override;
    bool GetCurrentState() const override;

private:
    void HandleHoverboardActivated();
    void HandleMilestoneCompleted(const Shared<Milestone>& milestone);

    bool _isHintDisabled = false;
};

} // namespace VORN::Tarnox
