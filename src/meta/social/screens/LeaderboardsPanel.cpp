/*
 * Feeds the recycling scroll list from a stored copy of the sorted players and picks which of two
 * connect widgets to show. The list calls back for the row count, parent, template and content,
 * and the answers come from that copy, so they change only when UpdateLeaderboards takes the
 * players again.
 */
#include "meta/social/screens/LeaderboardsPanel.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "meta/social/LeaderboardsManager.h"
#include "meta/social/screens/LeaderboardsScoreWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void LeaderboardsPanel::OnEnable() {
    TabbedPanel::OnEnable();
    RefreshFacebookWidget();
    // The flag starts true, so the first opening loads the players; later ones only refresh the
    // existing rows unless an update was put off meanwhile.
    if (_updateDataOnEnable) {
        _updateDataOnEnable = false;
        UpdateLeaderboards();
    } else if (_recycleScrolling) {
        _recycleScrolling->RefreshElements();
    }
}

void LeaderboardsPanel::RefreshFacebookWidget() {
    const bool withReward = AppManagers::Profiles().Current->AllowsSocialRewards();
    const Ref<ConnectSocialProviderWidget> chosen = withReward ? _facebookWidget : _facebookWidgetNoReward;
    const Ref<ConnectSocialProviderWidget> other = withReward ? _facebookWidgetNoReward : _facebookWidget;
    // The unsuitable widget is hidden even when the suitable one is missing, so the two never show
    // together.
    if (other)
        other->Owner().SetActive(false);
    if (!chosen)
        return;
    chosen->RefreshState();
    chosen->Owner().SetActive(chosen->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

LeaderboardsManager& LeaderboardsPanel::LeaderboardsController() {
    return AppManagers::Leaderboards();
}

void LeaderboardsPanel::UpdateLeaderboards() {
    // Sorted order matters: a player's index here becomes the rank that the row displays.
    _leaderboards = LeaderboardsController().GetLeaderboardsPlayers(true);
    if (!_recycleScrolling)
        return;
    _recycleScrolling->SetProvider(this);
    _recycleScrolling->NotifyNewData(true);
}

// Calls made while the panel is closed only set the flag, so several of them cost one reload at
// the next opening.
void LeaderboardsPanel::UpdateWhenEnabled() {
    if (IsActiveAndEnabled())
        UpdateLeaderboards();
    else
        _updateDataOnEnable = true;
}

int LeaderboardsPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_leaderboards.size());
}

Ref<Transform> LeaderboardsPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _leaderboardsRoot;
}

Ref<UIRecycleScrollingElement> LeaderboardsPanel::GetElementTemplate(UIRecycleScrolling&, int) {
    return _leaderboardsWidget;
}

void LeaderboardsPanel::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* row = dynamic_cast<LeaderboardsScoreWidget*>(&element);
    // A row of another type, or an index outside the current players, is left untouched.
    if (!row || index < 0 || index >= static_cast<int>(_leaderboards.size()))
        return;
    const Shared<LeaderboardMetaPlayer>& player = _leaderboards[static_cast<size_t>(index)];
    // This compares pointers, not contents: a row already holding this very object gets only its
    // image refreshed, while an empty row or one recycled from another player is built in full.
    if (row->Player() && row->Player() == player)
        row->RefreshImage();
    else
        row->BuildWidget(player, index);
}

VORN_REFLECT(LeaderboardsPanel, TabbedPanel) {
    FIELDS(_recycleScrolling, _leaderboardsWidget, _leaderboardsRoot, _facebookWidget, _facebookWidgetNoReward);
}

} // namespace VORN::Tarnox
