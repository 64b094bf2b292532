#pragma once

#include "records/accounts/LeaderboardMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

#include <vector>

namespace VORN::Tarnox {

class ConnectSocialProviderWidget;
class LeaderboardsManager;
class LeaderboardsScoreWidget;

/// The friends leaderboard tab: one row per player, best first, and an invitation to connect Facebook while it is not.
class LeaderboardsPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    /// The connect widget that suits the player, shown only while Facebook is not connected.
    void RefreshFacebookWidget();
    /// Takes the players anew and rebuilds the list.
    void UpdateLeaderboards();
    /// At once while open, else at the next opening.
    void UpdateWhenEnabled();
    /// Both of the above, as a screen that holds the panel asks when it opens or its context changes.
    void RefreshPanel() override {
        RefreshFacebookWidget();
        UpdateWhenEnabled();
    }

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

    const std::vector<Shared<LeaderboardMetaPlayer>>& Players() const { return _leaderboards; }
    /// Where the players come from.
    static LeaderboardsManager& LeaderboardsController();

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    bool _updateDataOnEnable = true;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<LeaderboardsScoreWidget> _leaderboardsWidget;
    Ref<Transform> _leaderboardsRoot;
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    Ref<ConnectSocialProviderWidget> _facebookWidgetNoReward;
    std::vector<Shared<LeaderboardMetaPlayer>> _leaderboards;
};

} // namespace VORN::Tarnox
