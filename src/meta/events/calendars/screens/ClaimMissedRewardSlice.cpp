/*
 * Runs the popup that sells a missed calendar day. PrepareShow reads the payload, fills the reward
 * slots and offers a currency button, an ad button or both, depending on the prices. Either way of
 * paying goes through WaitForRewards before it claims the day, and the popup goes back only when
 * the last reward view has been shown. The price flags also tell PrepareHide which button handlers
 * to remove, so they must stay unchanged while the popup is open.
 */
#include "meta/events/calendars/screens/ClaimMissedRewardSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/CalendarStateInfo.h"
#include "meta/events/calendars/screens/CalendarScreenParts.h"
#include "meta/events/calendars/screens/ClaimMissedRewardStateInfo.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using CalendarScreenParts::SetActive;

} // namespace

namespace {} // namespace

void ClaimMissedRewardSlice::PrepareShow() {
    Slice::PrepareShow();
    _info = Payload<ClaimMissedRewardStateInfo>();
    // Cleared before the early return, so that a showing without usable data leaves no flag from
    // an earlier one and PrepareHide then has nothing to remove.
    _hasCurrencyPrice = _hasAdPrice = _waiting = false;
    if (!_info || !_info->CalendarInstanceData)
        return;
    for (int i = 0; i < std::ssize(_rewardSlots); ++i) {
        if (!_rewardSlots[i])
            continue;
        // Slots beyond the reward list, or facing a null reward, are hidden. With three slots and
        // two rewards, slots 0 and 1 are filled and slot 2 is switched off; rewards beyond the
        // last slot are not displayed.
        const bool shown = i < std::ssize(_info->Rewards) && _info->Rewards[i];
        _rewardSlots[i]->Owner().SetActive(shown);
        if (shown)
            _rewardSlots[i]->SetData(*_info->Rewards[i]);
    }
    // Sorts the prices into the two ways to pay. An entry with a currency type counts as currency
    // even if it also names an ad placement, and if several currency entries exist the last one is
    // kept. One currency entry plus one with only a placement enables both buttons.
    for (const Currency& price : _info->SkipPrices) {
        if (price.CurrencyType != CurrencyType::None) {
            _currencyPrice = price;
            _hasCurrencyPrice = true;
        } else if (!price.AdPlacement.empty()) {
            _hasAdPrice = true;
        }
    }
    if (_payButton) {
        _payButton->Owner().SetActive(_hasCurrencyPrice);
        if (_hasCurrencyPrice)
            _payButton->OnClick.Add(this, &ClaimMissedRewardSlice::HandleTryPayWithCurrency);
    }
    if (_priceDisplay && _hasCurrencyPrice)
        _priceDisplay->SetPrice(_currencyPrice, false);
    const Shared<AdPlacementData> placement =
        _hasAdPrice ? AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::MissedCalendarRewardID) : nullptr;
    // An ad price alone is not enough: without placement data the flag drops back to false, which
    // hides the button and keeps PrepareHide from removing a handler that was not added.
    _hasAdPrice = placement != nullptr;
    if (_adsButton) {
        _adsButton->Owner().SetActive(_hasAdPrice);
        if (_hasAdPrice) {
            _adsButton->Initialize(placement, Ads::RequestType::Single);
            _adsButton->OnWatchedAdSuccess.Add(this, &ClaimMissedRewardSlice::HandleAdSuccess);
        }
    }
    // The info button is of use only for loot boxes, so it appears if at least one reward is one,
    // the same test HandleInfoButtonClicked uses to pick its box.
    if (_infoButton)
        _infoButton->Owner().SetActive(std::ranges::any_of(
            _info->Rewards, [](const auto& reward) { return reward && reward->Type == RewardType::LootBox; }));
}

void ClaimMissedRewardSlice::PrepareHide() {
    Slice::PrepareHide();
    // Mirrors the conditions under which PrepareShow added the handlers; without the removal, a
    // second showing would add them again and one tap would run the handler twice.
    if (_payButton && _hasCurrencyPrice)
        _payButton->OnClick.RemoveAll(this);
    if (_adsButton && _hasAdPrice)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void ClaimMissedRewardSlice::HandleTryPayWithCurrency() {
    if (!_info || !_info->CalendarInstanceData || !_hasCurrencyPrice)
        return;
    CalendarInstanceData& instance = *_info->CalendarInstanceData;
    // Charged only while the day still waits: a second tap before the popup closes pays nothing twice.
    const auto dayWaits = [this, &instance] {
        return !_waiting && AppManagers::Calendars().CanClaimDailyGift(instance, _info->Index);
    };
    if (!dayWaits())
        return;
    // The same condition is checked before the call and passed along as CanHappen, so the purchase
    // and the early exit follow one rule. The claim sits in Act, which ties it to the payment.
    AppManagers::Shop().Pay(
        {.Price = _currencyPrice,
         .Origin = RewardOrigin::Calendar,
         .CanHappen = dayWaits,
         .Act =
             [this, &instance] {
                 // Comes before the claim: the listener has to be in place when the claim sets off
                 // the reward views, and the raised flag makes dayWaits false from here on.
                 WaitForRewards();
                 AppManagers::Calendars().ClaimDailyGift(instance, _info->Index, CalendarClaimMethod::LateCurrency);
             },
         .Shortfall = {.Show = true, .Closed = [] { AppManagers::Shop().DismissShortfallOffer(true); }}});
}

void ClaimMissedRewardSlice::HandleAdSuccess() {
    if (!_info || !_info->CalendarInstanceData || _waiting)
        return;
    // The ad has already been watched, so there is no price to charge; the claim differs from the
    // currency path only in its method, LateAds.
    WaitForRewards();
    AppManagers::Calendars().ClaimDailyGift(*_info->CalendarInstanceData, _info->Index, CalendarClaimMethod::LateAds);
}

void ClaimMissedRewardSlice::WaitForRewards() {
    _waiting = true;
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        if (const auto views = provider->GetSystem<RewardViewSystem>())
            views->OnLastRewardShown.Add(this, &ClaimMissedRewardSlice::HandleLastRewardShown);
}

void ClaimMissedRewardSlice::HandleLastRewardShown() {
    // The listener serves one claim only. If it stayed on the shared reward system, the end of
    // some later, unrelated reward sequence would send the player back a screen.
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        if (const auto views = provider->GetSystem<RewardViewSystem>())
            views->OnLastRewardShown.RemoveAll(this);
    _waiting = false;
    // The last reward view is still closing: going back waits for it.
    UIManager::Navigation().QueueGoBackNavigation();
}

void ClaimMissedRewardSlice::HandleInfoButtonClicked() {
    if (!_info)
        return;
    // Opens the contents of the first loot box only: for a currency reward followed by two boxes,
    // the first of the two. A list without a box, or a box whose ID has no data, opens nothing.
    const auto box = std::ranges::find_if(
        _info->Rewards, [](const auto& reward) { return reward && reward->Type == RewardType::LootBox; });
    if (box == _info->Rewards.end())
        return;
    const Shared<LootBoxDataCollection> boxes = GameDataManager::Instance().LootBoxes();
    const Shared<LootBoxData> data = boxes ? boxes->GetLootBoxData((*box)->ID) : nullptr;
    if (!data)
        return;
    auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = data;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, info);
}

VORN_REFLECT(ClaimMissedRewardSlice, Slice) {
    FIELDS(_priceDisplay, _payButton, _infoButton, _rewardSlots, _adsButton);
    METHODS(HandleTryPayWithCurrency, HandleAdSuccess, HandleInfoButtonClicked);
}

} // namespace VORN::Tarnox
