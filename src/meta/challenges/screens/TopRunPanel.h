#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/screens/TopRunHeader.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"
#include <map>

namespace VORN {

class TextLabel;
class VerticalLayoutGroup;
} // namespace VORN

namespace VORN::Tarnox {

class ConnectSocialProviderWidget;
class ImageLoader;
class ScrollListFrozenElement;
class ScrollListSnapping;
class TopRunBracketVisuals;
class TopRunBracketWidget;
class TopRunGroup;
class TopRunScoreWidget;
class UIElementSpawner;
struct TournamentMetaPlayer;

/// The Top Run tab: the player's group as one list in bracket sections, highest on top, with the header, the player's
/// row pinned while it is scrolled away, last week's medals, and the states refreshing, no connection and week
/// finished. Hosted by the Top Run screen and the end screen; it lives as long as its host.
class TopRunPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    static constexpr std::string_view WeekKey = "ui.toprun.week";

    void UpdateWhenEnabled();
    void RefreshFacebookWidget();
    void RefreshPanel() override {
        RefreshFacebookWidget();
        UpdateWhenEnabled();
    }
    void ViewFullyShown() override;
    void HandleTopRunInternetReconnect();
    void ShowTopRunInfoTooltip();

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

    /// The rows' players: the group's, less any whose bracket has no section.
    const std::vector<Shared<TournamentMetaPlayer>>& Players() const { return _players; }

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    Task<> TryRefreshTopRun(bool forceUpdate);
    void HandleStatusChanged();
    void HandleProviderChanged() { _socialProviderStatusChanged = true; }
    void UpdateTopRun();
    void ShowTopRun();
    void ShowRefreshing();
    void ShowNoConnection();
    void InitializeFrozenMeScore();
    void SetupRow(TopRunScoreWidget& row, const Shared<TournamentMetaPlayer>& player, int index);
    void RunOpenSequence();
    void ScrollToMe();
    TopRunBracketWidget* SectionOf(const TournamentMetaPlayer& player) const;
    void ShowMedalTooltip(const Shared<TournamentMetaPlayer>& player, Transform& anchor);
    void ShowMultiplierTooltip(const Shared<TournamentMetaPlayer>& player, Transform& anchor);

    Ref<TopRunHeader> _topRunHeader;
    Ref<SceneObject> _topRunWidgets;
    Ref<SceneObject> _weekFinishedGroup;
    Ref<SceneObject> _topRunInternetConnectionInfoGroup;
    Ref<SceneObject> _topRunInternetConnectingOverlay;
    Ref<SceneObject> _topRunInternetDisconnectedOverlay;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<TopRunBracketVisuals> _bracketVisuals;
    Ref<Transform> _infoTooltipAnchor;
    Ref<Transform> _tooltipContainer;
    Ref<TopRunScoreWidget> _meScoreWidget; ///< May be unset.
    Ref<UIElementSpawner> _uiElementSpawner;
    Ref<Transform> _frozenMeWidgetRoot;
    Ref<ScrollListFrozenElement> _scrollListFrozenElement;
    Ref<ScrollListSnapping> _scrollListSnapping;
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    Ref<ConnectSocialProviderWidget> _facebookWidgetNoReward;

    bool _updateDataOnEnable = true;
    bool _didAutoScroll = false;
    bool _hasPendingOpenSequence = false;
    bool _socialProviderStatusChanged = false;
    bool _isRefreshingTopRun = false;
    int _mePlayerIndex = -1;
    Ref<TopRunScoreWidget> _frozenMeScoreWidget;
    std::map<std::string, Ref<TopRunBracketWidget>> _brackets;
    Shared<TopRunGroup> _lastDisplayedTopRun;
    Ref<TopRunScoreWidget> _lastUsedMeWidget;
    std::vector<Shared<TournamentMetaPlayer>> _players;
};

} // namespace VORN::Tarnox
