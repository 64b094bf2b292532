#include "meta/social/screens/TopRunAndLeaderboardsSlice.h"

#include "core/Reflect.h"
#include "meta/social/screens/LeaderboardsPanel.h"

namespace VORN::Tarnox {

void TopRunAndLeaderboardsSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    // The tournament's tab, by its own refresh: its connect widget, then its list.
    if (_topRunPanel)
        _topRunPanel->RefreshPanel();
    if (_leaderboardsPanel) {
        _leaderboardsPanel->RefreshFacebookWidget();
        _leaderboardsPanel->UpdateWhenEnabled();
    }
}

VORN_REFLECT(TopRunAndLeaderboardsSlice, TabbedSlice) {
    FIELDS(_leaderboardsPanel, _topRunPanel);
}

} // namespace VORN::Tarnox
