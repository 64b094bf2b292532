/*
 * Runs the achievements tab as the data provider of a recycling scroll list. UpdatePanel fetches,
 * filters and sorts the achievements into _shown, then tells the list that its data is new; the
 * list calls back for the count, template and content of each row by index into _shown. A row's
 * collect event comes back to CollectReward, which opens the reward view. Later refreshes only
 * update progress and order and do not fetch again.
 */
#include "meta/events/achievements/screens/AchievementsStatusOverview.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The tab.

void AchievementsStatusOverview::OnCreate() {
    if (_scrollList)
        _scrollList->SetProvider(this);
}

void AchievementsStatusOverview::OnEnable() {
    TabbedPanel::OnEnable();
    RefreshAchievements(true);
}

// Works on the tab's own list of shared pointers, so filtering and sorting here leave the
// manager's list alone while the achievements themselves stay shared.
void AchievementsStatusOverview::UpdatePanel() {
    _shown = AppManagers::Achievements().AllAchievements();
    // Drops these achievements altogether where Facebook is not allowed. Where it is allowed but
    // not connected they stay, and the row shows its lock.
    if (!AppManagers::Auth().SocialIntegration.IsProviderAllowed(Auth::AuthProvider::Facebook))
        std::erase_if(_shown, [](const Shared<Achievement>& achievement) { return achievement->RequiresFacebook(); });
    // Passes false because NotifyNewData below announces the new list anyway; a reorder notice
    // before it would refer to rows of the old data.
    RefreshAchievements(false);
    if (_scrollList)
        _scrollList->NotifyNewData(true);
}

void AchievementsStatusOverview::RefreshPanel() {
    if (_facebookConnectWidget)
        _facebookConnectWidget->RefreshState();
    RefreshAchievements(true);
}

void AchievementsStatusOverview::RefreshAchievements(bool refreshExisting) {
    // Comes before the sort and the notice, so that ordering and rows work from current progress.
    AppManagers::Achievements().RefreshProgressRatios();
    // The stable sort keeps achievements that compare equal in their present order, so they do not
    // swap places on a refresh.
    std::ranges::stable_sort(_shown, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    if (refreshExisting && _scrollList)
        _scrollList->NotifyDataReordered();
}

int AchievementsStatusOverview::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_shown.size());
}

Ref<Transform> AchievementsStatusOverview::GetElementParent(UIRecycleScrolling&, int) {
    return _contentParent;
}

// A trophy achievement gets the plain row when no trophy template is set, and so does an index
// past the end.
Ref<UIRecycleScrollingElement> AchievementsStatusOverview::GetElementTemplate(UIRecycleScrolling&, int index) {
    const bool trophy = index < std::ssize(_shown) && _shown[index]->IsTrophy();
    return trophy && _trophyRowTemplate ? Ref<UIRecycleScrollingElement>(_trophyRowTemplate.Get())
                                        : Ref<UIRecycleScrollingElement>(_rowTemplate.Get());
}

void AchievementsStatusOverview::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* row = dynamic_cast<AchievementWidget*>(&element);
    if (!row || index >= std::ssize(_shown))
        return;
    // Rows are reused, so the tab's earlier subscription is removed first. Otherwise one click on
    // a row built three times would call CollectReward three times.
    row->OnAchievementCollected.RemoveAll(this);
    row->OnAchievementCollected.Add(this, &AchievementsStatusOverview::CollectReward);
    row->BuildAchievement(_shown[index]);
}

// Opens the reward view and gives it the achievement and tier; nothing is granted or advanced
// here. Without a next reward or a view system it does nothing.
void AchievementsStatusOverview::CollectReward(const Shared<Achievement>& achievement) {
    if (!achievement || !achievement->NextReward)
        return;
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto views = provider ? provider->GetSystem<RewardViewSystem>() : nullptr;
    if (!views)
        return;
    // Cloned because the origin is about to be changed, and the achievement's own reward must keep
    // its value.
    const Shared<RewardItemData> reward = achievement->NextReward->Clone();
    reward->RewardOrigin = RewardOrigin::Achievement;
    const auto info = New<AchievementRewardStateInfo>();
    info->Achievement = achievement;
    // Noted now, so the view knows which tier was collected even if the achievement moves on while
    // it is open.
    info->CurrentTier = achievement->CurrentTier;
    views->ShowRewardView(*reward, RewardPlacement::AchievementsScreen, {}, info);
}

VORN_REFLECT(AchievementsStatusOverview, TabbedPanel) {
    FIELDS(_facebookConnectWidget, _scrollList, _contentParent, _rowTemplate, _trophyRowTemplate);
    METHOD(UpdatePanel);
}

} // namespace VORN::Tarnox
