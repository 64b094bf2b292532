/*
 * Switches a promotion group's header between a running look with a countdown and an expired look.
 * A refresh first rules out a missing group ID and, if so configured, a group that is fully owned;
 * then it works out the group's earliest end and compares it with the client time. The countdown's
 * expiry event leads back into that same calculation, so the header updates itself without another
 * refresh.
 */
#include "meta/store/promotions/PromotionGroupSectionHeaderWidget.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/time/AppTime.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

void PromotionGroupSectionHeaderWidget::RefreshWidget() {
    SectionHeaderWidget::RefreshWidget();
    // Missing widget data and an empty group ID both become an empty string, so one check covers
    // them.
    const std::string groupId = ShopWidgetData ? ShopWidgetData->PromotionGroupId : std::string();
    if (groupId.empty()) {
        AppLegacyLoggers::Instance().UI.Error(
            "[PromotionGroupSectionHeaderWidget] Attempt to use a groupHeaderWidget without a 'promotionGroupId' set "
            "in ShopWidgetData! Check game data!");
        return ShowExpired();
    }
    // Tested before the times, so a group that is fully owned looks expired even while its
    // promotions still run.
    if (_showExpiredWhenAllAreOwned && AppManagers::Shop().AllPromotionsInGroupOwned(groupId))
        return ShowExpired();
    UpdateExpirationTime();
}

// Needs ShopWidgetData to be set, which RefreshWidget checks before calling.
void PromotionGroupSectionHeaderWidget::UpdateExpirationTime() {
    _expirationTimes.clear();
    std::optional<DateTime> earliest;
    for (const Shared<ScheduledPromotionData>& promotion :
         AppManagers::Shop().FindPromotionsByGroupId(ShopWidgetData->PromotionGroupId)) {
        if (!promotion)
            continue;
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot());
        // Keeps the smallest end: for ends at 18:00, 12:00 and 15:00 the result is 12:00.
        if (!earliest || status.EndTime < *earliest)
            earliest = status.EndTime;
    }
    // A group without promotions keeps the end that it had.
    if (earliest)
        _currentExpirationTime = *earliest;
    // The minimum value stands for "no end known" and counts as expired; an end exactly equal to
    // the client time still counts as running.
    if (_currentExpirationTime != DateTime::MinValue() && _currentExpirationTime >= AppCore::Time().ClientTime())
        return ShowRunning();
    ShowExpired();
}

void PromotionGroupSectionHeaderWidget::ShowRunning() {
    _expired = false;
    if (_timerContainerRoot)
        _timerContainerRoot->SetActive(true);
    if (_titleGroup)
        _titleGroup->SetActive(true);
    if (_expiredOffersRoot)
        _expiredOffersRoot->SetActive(false);
    if (!_timeIndicator)
        return;
    // This method runs again on later refreshes and expiries, so the old handler is removed first;
    // otherwise they would pile up and one expiry would run the update several times.
    _timeIndicator->OnTimeExpired.RemoveAll(this);
    _timeIndicator->Init(_currentExpirationTime, false, CountDownTextKey, true, false);
    _timeIndicator->OnTimeExpired.Add(this, &PromotionGroupSectionHeaderWidget::UpdateExpirationTime);
}

void PromotionGroupSectionHeaderWidget::ShowExpired() {
    _expired = true;
    // The null check matters because RefreshWidget also comes here when there is no widget data.
    const bool showDescription = ShopWidgetData && ShopWidgetData->ShowDescription;
    if (_timerContainerRoot)
        _timerContainerRoot->SetActive(false);
    if (_titleGroup)
        _titleGroup->SetActive(false);
    if (_expiredOffersRoot)
        _expiredOffersRoot->SetActive(showDescription);
    if (_timeIndicator) {
        // Detached so that a countdown left over from the running look can't start another update.
        _timeIndicator->OnTimeExpired.RemoveAll(this);
        _timeIndicator->UpdateTimer = false;
    }
}

void PromotionGroupSectionHeaderWidget::OnDestroy() {
    if (_timeIndicator)
        _timeIndicator->OnTimeExpired.RemoveAll(this);
    SectionHeaderWidget::OnDestroy();
}

VORN_REFLECT(PromotionGroupSectionHeaderWidget, SectionHeaderWidget) {
    FIELDS(_timeIndicator, _timerContainerRoot, _expiredOffersRoot, _titleGroup, _showExpiredWhenAllAreOwned);
}

} // namespace VORN::Tarnox
