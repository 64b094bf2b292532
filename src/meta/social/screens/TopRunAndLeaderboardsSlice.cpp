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
    if (_topRunPanel)
        _topRunPanel->RefreshPanel();
}

VORN_REFLECT(TopRunAndLeaderboardsSlice, TabbedSlice) {
    FIELDS(_leaderboardsPanel, _topRunPanel);
}

} // namespace VORN::Tarnox
