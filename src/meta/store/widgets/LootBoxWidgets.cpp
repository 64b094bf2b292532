/*
 * Runs the store tiles for loot boxes, the free box, the token box, and timed offers such as the
 * token doubler. The tiles work out their state afresh in `RefreshWidget` from the shop, the crew
 * and the player's upgrades, then switch their roots to match. Expired timers and completed
 * purchases lead back to that refresh, so their handlers do not patch the display piece by piece.
 * Claiming a free box checks the shop again, clears the badge and then starts the purchase.
 * Subscriptions are made under `this` and taken off with `RemoveAll(this)`.
 */
#include "meta/store/widgets/LootBoxWidgets.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Time.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/GenericTooltips.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SeasonHuntTokenLoaders.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Null without a current profile, so callers must check. The pointer does not keep the model
// alive; fetch it again for each use rather than storing it.
UpgradesModel* Upgrades() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Upgrades.get() : nullptr;
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

} // namespace

// A loot box.

void LootBoxProductShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    UpdateEffects();
    UpdateNotification();
}

void LootBoxProductShopWidget::UpdateEffects() {
    for (const Ref<SceneObject>& fx : _fxs) {
        if (!fx)
            continue;
        fx->SetActive(_isNotification);
        if (const Ref<UIAnimation> animation = fx->GetComponent<UIAnimation>())
            _isNotification ? animation->Play() : animation->Stop();
    }
}

// Without a badge node this returns before touching `_isNotification`, which then stays false and
// keeps the effects stopped.
void LootBoxProductShopWidget::UpdateNotification() {
    if (!_notificationNode)
        return;
    _isNotification = IsActiveNotification();
    _notificationNode->Owner().SetActive(_isNotification);
    if (!_isNotification || !ShopWidgetData)
        return;
    _notificationNode->SetPath(GetBreadcrumbNotificationPath(*ShopWidgetData));
    _notificationNode->CheckForNotifications();
}

void LootBoxProductShopWidget::HandleOnClickInfoButton() {
    const Shared<LootBoxData> box = ProductData ? ProductData->GetAssociatedLootBox() : nullptr;
    if (!box)
        return;
    auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = box;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, std::move(info));
}

void LootBoxProductShopWidget::ClearNotification() {
    if (_notificationNode)
        _notificationNode->ClearNotification();
}

bool LootBoxProductShopWidget::IsActiveNotification() {
    // The path comes from a method that the free box and the token box replace with their own, so
    // this one check serves those tiles too. An empty path, as without a cell, counts as no
    // notification.
    const std::string path = ShopWidgetData ? GetBreadcrumbNotificationPath(*ShopWidgetData) : std::string();
    if (path.empty())
        return false;
    const auto notifications = AppManagers::InGameNotifications().GetNotifications(path, false);
    return !notifications.empty() && notifications.front() && !notifications.front()->Seen();
}

// The free box.

void FreeLootBoxShopWidget::OnCreate() {
    LootBoxProductShopWidget::OnCreate();
    if (_adsButton) {
        _adsButton->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::FreeLootBoxID),
                               Ads::RequestType::Single);
        _adsButton->OnWatchedAdSuccess.Add(this, &FreeLootBoxShopWidget::HandleOnAdWatched);
    }
    if (_collectButton)
        _collectButton->OnClick.Add(this, &FreeLootBoxShopWidget::HandleCollectButtonClicked);
}

void FreeLootBoxShopWidget::OnDestroy() {
    if (_adsButton)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    if (_collectButton)
        _collectButton->OnClick.RemoveAll(this);
    LootBoxProductShopWidget::OnDestroy();
}

std::string FreeLootBoxShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData&) {
    return InGameNotificationsHelper::FreeLootboxNotification();
}

// Clamped at zero, so a box that is overdue, say at -30 seconds, reads as ready.
int FreeLootBoxShopWidget::SecondsLeft() const {
    return std::max(0, ShopManager::GetTimeToNextFreeLootBox());
}

// Does the whole refresh itself without calling the base one. The four roots are hidden first,
// then one case is shown: no time left gives the collect button, time left with a video on offer
// gives the ad container, and otherwise the timer and the checkmark appear. With 90 seconds left
// and no video, for example, the countdown shows and the name changes to `CollectedKey`.
void FreeLootBoxShopWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (ProductData)
        BuildProduct();
    _timeLeft = static_cast<float>(SecondsLeft());
    const bool adsAvailable = ShopManager::CanGetFreeLootBoxFromAds();
    for (const Ref<SceneObject>& root : {_adsContainer, _timerRoot, _collectedCheckmark, _collectButtonRoot})
        Show(root, false);
    std::string name = ShopWidgetData ? ShopWidgetData->Text : std::string();
    if (_timeLeft <= 0) {
        Show(_collectButtonRoot, true);
    } else if (adsAvailable) {
        Show(_adsContainer, true);
    } else {
        Show(_timerRoot, true);
        Show(_collectedCheckmark, true);
        name = CollectedKey;
    }
    if (_nameText)
        _nameText->SetKey(std::move(name));
    UpdateNotification();
    // The label may have been hidden since it was last written.
    _prevTimeLeft = TimeSpan::MinValue();
    FormatCountdown();
    UpdateFreeEffects();
}

// Gives the formatter the time of the previous call and the new one, and writes the label only
// when text comes back. `_prevTimeLeft` moves on even when nothing was written. A refresh first
// sets it to the minimum value, which no countdown clamped at zero can equal.
void FreeLootBoxShopWidget::FormatCountdown() {
    const TimeSpan current = TimeSpan::FromSeconds(std::max(0.0f, _timeLeft));
    if (const auto text = TimeFormatter::TryFormatTimeShowNumbers(_prevTimeLeft, current, 2); text && _timeLeftText)
        _timeLeftText->SetTextDirectly(*text);
    _prevTimeLeft = current;
}

void FreeLootBoxShopWidget::UpdateFreeEffects() {
    const bool available = ShopManager::IsFreeLootBoxAvailable();
    Show(_maskGroup, available);
    for (const Ref<UIAnimation>& animation : {_starsFX, _groupFX}) {
        if (!animation)
            continue;
        // Only the stars' object is switched on and off; the group's object keeps its state, and
        // just its animation starts or stops.
        if (animation.Get() == _starsFX.Get())
            animation->Owner().SetActive(available);
        available ? animation->Play() : animation->Stop();
    }
    Show(_shiningStar, available);
}

void FreeLootBoxShopWidget::Update() {
    LootBoxProductShopWidget::Update();
    // At zero there is nothing to count, and leaving here keeps the refresh below from running
    // again on each frame.
    if (_timeLeft <= 0)
        return;
    _timeLeft -= Time::UnscaledDeltaTime();
    // The local count only bridges the time between refreshes; at zero the refresh asks the shop
    // again. If the shop still reports 1 second, `_timeLeft` becomes 1 and the count goes on, so
    // the collect button waits for the shop.
    if (_timeLeft <= 0)
        return RefreshWidget();
    FormatCountdown();
}

void FreeLootBoxShopWidget::HandleCollectButtonClicked() {
    // A clock set back, or a tap that the countdown overtook, gives no second box.
    if (!ShopManager::IsFreeLootBoxAvailable())
        return;
    ClearNotification();
    TryToPurchase(ProductData, RewardOrigin::Default);
}

void FreeLootBoxShopWidget::HandleOnAdWatched() {
    // Asks about the video route, not `IsFreeLootBoxAvailable` as the button does, because the ad
    // container is shown while the wait is still running.
    if (!ShopManager::CanGetFreeLootBoxFromAds())
        return;
    ClearNotification();
    TryToPurchase(ProductData, RewardOrigin::Default);
}

void FreeLootBoxShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // The shop has moved the cool-down or the count of videos in this frame.
    if (!product || !ProductData || product->Id != ProductData->Id)
        return;
    _timeLeft = static_cast<float>(SecondsLeft());
    Refresh();
}

// The token box.

void TokenBoxShopWidget::OnCreate() {
    LootBoxProductShopWidget::OnCreate();
    if (_freePurchaseButton)
        _freePurchaseButton->OnClick.Add(this, &TokenBoxShopWidget::GiveFreeTokenBox);
}

void TokenBoxShopWidget::OnDestroy() {
    if (_freePurchaseButton)
        _freePurchaseButton->OnClick.RemoveAll(this);
    LootBoxProductShopWidget::OnDestroy();
}

std::string TokenBoxShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData&) {
    return InGameNotificationsHelper::FreeTokenBoxGift();
}

void TokenBoxShopWidget::RefreshWidget() {
    LootBoxProductShopWidget::RefreshWidget();
    // Owning all the tokens wins over the claim, and then only `_ownedRoot` shows. Otherwise the
    // free button shows until the free box is taken, and the buy root from then on, so the three
    // conditions exclude each other.
    const bool allTokens = CharactersManager::AreAllRequiredTokensOwned();
    const bool claimed = ShopManager::HasCollectedFreeTokenBox();
    if (_freePurchaseButton)
        _freePurchaseButton->Owner().SetActive(!allTokens && !claimed);
    Show(_buyRoot, !allTokens && claimed);
    Show(_ownedRoot, allTokens);
}

void TokenBoxShopWidget::GiveFreeTokenBox() {
    // The button's visibility dates from the last refresh, so the claim is checked again at the
    // tap.
    if (ShopManager::HasCollectedFreeTokenBox())
        return;
    ClearNotification();
    AppManagers::InGameNotifications().ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    // The free box is looked up by its own id instead of being taken from the cell, which is why
    // `InterestedInProduct` must accept that id too.
    TryToPurchase(GameDataManager::Instance().Products()->GetProduct(FreeTokenBoxProductId), RewardOrigin::Shop);
}

bool TokenBoxShopWidget::InterestedInProduct(const Tarnox::ProductData& product) {
    const Shared<Tarnox::ProductData> own = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return (own && product.Id == own->Id) || product.Id == FreeTokenBoxProductId;
}

void TokenBoxShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // The shop marked the free box as taken in this frame, for the free box and the paid one alike.
    if (product && ShopWidgetData && InterestedInProduct(*product))
        Refresh();
}

// A timed offer.

void TimeLimitedShopWidget::InitializeElement() {
    // The order of the tests matters. Without a profile the flag stays false, so a later call can
    // still subscribe; once it is true, further calls add no second handler.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && !std::exchange(_listening, true))
        upgrades->OnUpgradesChanged.Add(this, [this] {
            if (ShopWidgetData)
                RefreshWidget();
        });
    if (_mainButton) {
        // Clearing first leaves one handler however often the tile is initialised. Passing `this`
        // along with the lambda is what lets `RemoveAll(this)` find it.
        _mainButton->OnClick.RemoveAll(this);
        _mainButton->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
    }
}

// Finds the modifiers under the id of the product's main item, so `ProductData` must be set before
// the call. Null when there is no product, no main item or no entry for it.
Shared<ProductModifier> TimeLimitedShopWidget::ModifierEntry() const {
    const Shared<RewardItemData> item = ProductData ? ProductData->GetMainItem() : nullptr;
    return item ? GameDataManager::Instance().Products()->Modifiers.ValueOr(item->ID) : nullptr;
}

bool TimeLimitedShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    if (!item)
        return false;
    // Looked up from `data` rather than through `ModifierEntry`, which depends on `ProductData`, a
    // field that `RefreshWidget` fills.
    const Shared<ProductModifier> entry = GameDataManager::Instance().Products()->Modifiers.ValueOr(item->ID);
    const UpgradesModel* upgrades = Upgrades();
    if (!entry || !upgrades)
        return false;
    // Hide the offer once there is nothing left to gain from it. A null modifier counts as owned,
    // and so does an empty list. With modifiers A and B and only A permanent, the offer stays;
    // with both permanent it goes.
    if (std::ranges::all_of(entry->Modifiers, [&](const Shared<ModifierData>& modifier) {
            return !modifier || upgrades->HasPermanentModifierFor(modifier->ID);
        }))
        return false;
    if (data.PromotionGroupId.empty())
        return true;
    // One active promotion of the group is enough; a group id that finds no promotions hides the
    // tile.
    return std::ranges::any_of(AppManagers::Shop().FindPromotionsByGroupId(data.PromotionGroupId),
                               [](const Shared<ScheduledPromotionData>& promotion) {
                                   return promotion && ShopManager::IsPromotionActive(*promotion);
                               });
}

void TimeLimitedShopWidget::RefreshWidget() {
    // Set first, because the state hooks below may reach the product through `ModifierEntry`.
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    _showsActiveState = ShouldShowActiveState();
    OnActiveStateChanged();
    Show(_activeState, _showsActiveState);
    Show(_normalState, !_showsActiveState);
    // Drop the handler of the previous refresh before one is added below; otherwise each refresh
    // would add another call on expiry.
    StopTimer();
    if (_showsActiveState && _uiTimer) {
        if (const int64_t remaining = GetRemainingActiveTime(); remaining > 0) {
            // The timer takes an end time, so the remaining milliseconds are added to the client's
            // clock: with 5000 left at 12:00:00 it ends at 12:00:05.
            _uiTimer->Init(AppCore::Time().ClientTime().AddMilliseconds(static_cast<double>(remaining)), true, {}, true,
                           false);
            _uiTimer->OnTimeExpired.Add(this, &TimeLimitedShopWidget::OnTimerExpired);
        }
    }
    // Without a product the state roots and the timer are already up to date; only the product and
    // price displays keep what they had.
    if (!ProductData)
        return;
    if (_productWidget)
        _productWidget->SetData(ProductData);
    if (_purchaseDisplay && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost,
                                  AppManagers::Shop().IsProductOwned(*ProductData));
}

void TimeLimitedShopWidget::StopTimer() {
    if (_uiTimer)
        _uiTimer->OnTimeExpired.RemoveAll(this);
}

// The refresh works the state out again: the tile goes back to its normal root, or sets the timer
// anew if active time remains.
void TimeLimitedShopWidget::OnTimerExpired() {
    StopTimer();
    RefreshWidget();
}

void TimeLimitedShopWidget::OnDestroy() {
    ShopWidget::OnDestroy();
    StopTimer();
    if (UpgradesModel* upgrades = Upgrades(); upgrades && _listening)
        upgrades->OnUpgradesChanged.RemoveAll(this);
    if (_mainButton)
        _mainButton->OnClick.RemoveAll(this);
}

// The token doubler.

bool TokenMultiplierShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    // Without a season there are no tokens to double.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!season || !season->Data || season->IsComplete() || season->IsExpired)
        return false;
    return TimeLimitedShopWidget::ShouldShowWidget(data);
}

// Uses none of the rendering arguments; the call only serves as the cue to load the token.
void TokenMultiplierShopWidget::SetRenderElements(Ref<Camera>, Ref<Transform>, Ref<Camera>, Delegate<bool>) {
    if (_tokenLoader)
        _tokenLoader->LoadToken();
}

// One modifier in effect is enough, whichever place it has in the entry.
bool TokenMultiplierShopWidget::ShouldShowActiveState() {
    const Shared<ProductModifier> entry = ModifierEntry();
    const UpgradesModel* upgrades = Upgrades();
    return entry && upgrades && std::ranges::any_of(entry->Modifiers, [&](const Shared<ModifierData>& modifier) {
               return modifier && upgrades->HasModifierFor(modifier->ID);
           });
}

// Returns the first positive remaining time in the entry's order, not the longest: 0, 5000 and
// 9000 give 5000. The -1 for nothing running fails the caller's test for more than zero, so no
// timer is started.
int64_t TokenMultiplierShopWidget::GetRemainingActiveTime() {
    const Shared<ProductModifier> entry = ModifierEntry();
    const UpgradesModel* upgrades = Upgrades();
    if (!entry || !upgrades)
        return -1;
    const int64_t now = AppCore::Time().ClientUnixTime();
    for (const Shared<ModifierData>& modifier : entry->Modifiers)
        if (const int64_t remaining = modifier ? upgrades->GetRemainingTimeFor(now, modifier->ID) : -1; remaining > 0)
            return remaining;
    return -1;
}

void TokenMultiplierShopWidget::OnActiveStateChanged() {
    // Hands over a function rather than finished text; the entry and the clock are read when it is
    // called.
    if (_durationTimeField)
        _durationTimeField->SetText([this] { return GetRemainingTime(); });
}

std::string TokenMultiplierShopWidget::GetRemainingTime() const {
    const Shared<ProductModifier> entry = ModifierEntry();
    if (!entry)
        return {};
    const int64_t now = AppCore::Time().ClientUnixTime();
    const int64_t expiry = RewardsManager::GetProductExpiration(*entry);
    LocalizationManager& texts = AppManagers::Localization();
    // The clock and the expiry are in milliseconds, the duration in seconds. With now at 1,000,000
    // and a duration of 3600, the full run would end at 4,600,000; an expiry of 4,000,000 falls
    // short of that, so the text speaks of the season's end instead of a number of hours.
    if (expiry < now + static_cast<int64_t>(entry->Duration) * 1000)
        return texts.GetString("ui.tokenDoubler.durationEndOfSeason");
    // Whole hours, rounded down: 7200 seconds show as 2, and 5400 as 1.
    return Replace(texts.GetString("ui.tokenDoubler.duration"), "{0}", std::to_string(entry->Duration / 3600));
}

void TokenMultiplierShopWidget::RefreshWidget() {
    // The base refresh must come first, since it sets the `ProductData` read below.
    TimeLimitedShopWidget::RefreshWidget();
    if (_multiplierWidget && ProductData)
        _multiplierWidget->ForceShowProduct(ProductData->Id, ModifierSubType::SeasonToken);
}

void TokenMultiplierShopWidget::HandleOnClickPurchaseButton() {
    // While the doubler is active a tap explains it in a tooltip instead of going on to a
    // purchase; without an anchor it does nothing.
    if (!ShowsActiveState())
        return TimeLimitedShopWidget::HandleOnClickPurchaseButton();
    if (!_tooltipAnchor)
        return;
    auto data = New<GenericTooltipData>();
    data->LocalizedText = TooltipLocalesRaw("ui.tokenDoubler.popover");
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_tooltipAnchor, *_tooltipAnchor,
                                             data);
}

VORN_REFLECT(LootBoxProductShopWidget, ProductShopWidget) {
    FIELDS(_notificationNode, _fxs);
    METHOD(HandleOnClickInfoButton);
}
VORN_REFLECT(FreeLootBoxShopWidget, LootBoxProductShopWidget) {
    FIELDS(_adsContainer, _collectButtonRoot, _collectButton, _collectedCheckmark, _nameText, _timerRoot, _adsButton,
           _starsFX, _groupFX, _maskGroup, _shiningStar, _timeLeftText);
}
VORN_REFLECT(TokenBoxShopWidget, LootBoxProductShopWidget) {
    FIELDS(_freePurchaseButton, _buyRoot, _ownedRoot);
}
// `_showsActiveState` and `_listening` are not listed: the first is worked out on each refresh,
// and the second tracks a live subscription.
VORN_REFLECT(TimeLimitedShopWidget, ShopWidget) {
    FIELDS(_mainButton, _productWidget, _uiTimer, _activeState, _normalState, _purchaseDisplay);
}
VORN_REFLECT(TokenMultiplierShopWidget, TimeLimitedShopWidget) {
    FIELDS(_durationTimeField, _tokenLoader, _tooltipAnchor, _multiplierWidget);
}

} // namespace VORN::Tarnox
