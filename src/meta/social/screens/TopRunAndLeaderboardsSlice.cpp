#include "meta/social/screens/TopRunAndLeaderboardsSlice.h"

#include "core/Reflect.h"
#include "meta/social/screens/LeaderboardsPanel.h"

namespace VORN::Tarnox {

void TopRunAndLeaderboardsSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    if (_leaderboardsPanel) {
        _leaderboardsPanel->RefreshFacebookWidget();
        _leaderboardsPanel->UpdateWhenEnabled();
    }
}

VORN_REFLECT(TopRunAndLeaderboardsSlice, TabbedSlice) {
    FIELDS(_leaderboardsPanel);
}

} // namespace VORN::Tarnox
