#pragma once

#include "ui/navigation/Tabs.h"

namespace VORN::Tarnox {

class LeaderboardsPanel;

/// Two tabs: the player's best runs and the friends leaderboard.
class TopRunAndLeaderboardsSlice final : public TabbedSlice {
public:
    void UpdateContext() override;

private:
    VORN_REFLECTED;

    // TODO(top-run): the Top Run panel, refreshed here as the leaderboards panel is.
    Ref<LeaderboardsPanel> _leaderboardsPanel;
};

} // namespace VORN::Tarnox
