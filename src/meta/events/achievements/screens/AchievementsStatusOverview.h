/*
 * Declares a tab that is both panel and data source of its scroll list, handing out achievement
 * rows by index.
 */
#pragma once

#include "meta/events/achievements/screens/AchievementWidget.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

class Achievement;
class ConnectSocialProviderWidget;

/// The achievements tab of the missions screen: every achievement, those to collect first.
class AchievementsStatusOverview final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void UpdatePanel() override;
    void RefreshPanel() override;
    // Pass true to have the list told of the new order, false when the caller sends its own notice
    // afterwards.
    void RefreshAchievements(bool refreshExisting);

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void CollectReward(const Shared<Achievement>& achievement);

    Ref<ConnectSocialProviderWidget> _facebookConnectWidget; ///< May be unset.
    Ref<UIRecycleScrolling> _scrollList;
    Ref<Transform> _contentParent;
    Ref<AchievementWidget> _rowTemplate;
    // Used for trophy achievements; when unset, _rowTemplate serves them too.
    Ref<AchievementWidget> _trophyRowTemplate;

    // Filtered and sorted; the index in the provider methods is a position in here, so the list
    // must be notified after any change.
    std::vector<Shared<Achievement>> _shown;
};

} // namespace VORN::Tarnox
