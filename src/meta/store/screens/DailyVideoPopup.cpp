/*
 * Fills the popup with one widget per prize and reacts to two events: a video watched successfully
 * in one of the widgets, and the timer running out at the end of the day. The two can overlap, so
 * an expiry during a video only sets _requestRefresh, and the rebuild waits for
 * HandleVideoWatched. Widgets and prizes share their indices: a widget reports its own index,
 * which picks both the prize to pay and the next widget to open.
 */
#include "meta/store/screens/DailyVideoPopup.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/screens/DailyVideoWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

namespace {

void ShowRewardNow(const RewardItemData& reward) {
    if (const auto systems = SystemProvider::Instance())
        if (const auto views = systems->GetSystem<RewardViewSystem>())
            views->ShowRewardView(reward, RewardPlacement::Default);
}
} // namespace

void DailyVideoPopup::PrepareShow() {
    Slice::PrepareShow();
    Build();
    _timer->OnTimeExpired.RemoveAll(this);
    _timer->OnTimeExpired.Add(this, &DailyVideoPopup::HandleTimeExpired);
}

void DailyVideoPopup::PrepareHide() {
    _timer->OnTimeExpired.RemoveAll(this);
    Slice::PrepareHide();
}

void DailyVideoPopup::Build() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    _videoRewards = placements.GetPreloadedDailyVideoRewards();
    // The smaller number wins, which keeps _videoRewards[index] in range: with 5 fixed prizes but
    // 3 loaded rewards, 3 steps are built.
    const int count =
        std::min(AdPlacementsManager::DailyVideoFixedPrizesCount(), static_cast<int>(_videoRewards.size()));
    const int watched = AdPlacementsManager::GetNextDailyVideoIndex();
    for (int index = 0; index < count; ++index) {
        const Ref<DailyVideoWidget> widget = Instantiate(_widgetTemplate, &_contentRoot->GetTransform());
        widget->Owner().SetActive(true);
        widget->Initialize(_videoRewards[index], index, count, watched,
                           [this](int watchedIndex) { HandleVideoWatched(watchedIndex); });
        _widgets.push_back(widget);
    }
    // The midnight after the last reset, to which the timer adds five seconds: a reset at 14:30 on
    // the 3rd gives 00:00:05 on the 4th.
    const DateTime reset =
        AppManagers::Profiles().Current->AdPlacement->AdPlacementsDailyViews.LastCapReset.Date().AddDays(1);
    _timer->Init(reset + TimeSpan::FromSeconds(5), true, {}, true, false);
}

void DailyVideoPopup::HandleTimeExpired() {
    if (Ads::AdManager::Instance().IsAdPlaying) {
        _requestRefresh = true;
        return;
    }
    _requestRefresh = false;
    // The counts of the day that ended go first, so the new day starts from nothing.
    AdPlacementsManager::ResetAdPlacementsCap();
    for (const Ref<DailyVideoWidget>& widget : _widgets)
        if (widget)
            Destroy(&widget->Owner());
    _widgets.clear();
    Build();
}

void DailyVideoPopup::HandleVideoWatched(int index) {
    if (index < 0 || index >= static_cast<int>(_videoRewards.size()))
        return;
    const Shared<RewardItemData> reward = _videoRewards[index];
    // The day ended during this video. The prize goes straight to the wallet, past
    // HandleDailyVideoWatchedSuccessfully, and only then is the popup rebuilt.
    if (_requestRefresh) {
        AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::RewardedVideo, false);
        ShowRewardNow(*reward);
        HandleTimeExpired();
        return;
    }
    AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully(reward);
    ShowRewardNow(*reward);
    // Finishing step 1 opens step 2; the last step has no successor, so nothing opens.
    if (index + 1 < static_cast<int>(_widgets.size()) && _widgets[index + 1])
        _widgets[index + 1]->ShowWatchButton();
}
VORN_REFLECT(DailyVideoPopup, Slice) {
    FIELDS(_widgetTemplate, _contentRoot, _timer);
}

} // namespace VORN::Tarnox
