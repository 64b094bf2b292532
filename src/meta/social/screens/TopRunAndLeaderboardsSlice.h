#pragma once

#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSlice.h"

namespace VORN::Tarnox {

class LeaderboardsPanel;

/// Two tabs: the weekly tournament and the friends leaderboard.
class TopRunAndLeaderboardsSlice final : public TabbedSlice {
public:
    void UpdateContext() override;

private:
    VORN_REFLECTED;

    Ref<LeaderboardsPanel> _leaderboardsPanel;
    Ref<TabbedPanel> _topRunPanel;
};

} // namespace VORN::Tarnox
