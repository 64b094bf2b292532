/*
 * Runs the free box's tile as three exclusive states: collect now, watch a video, or wait.
 * RefreshWidget reads the shop, picks the state and restarts the label, while Update counts
 * _timeLeft down locally and refreshes again when it runs out. The collect button and a watched
 * video both ask the shop once more before buying the same product. The completed purchase then
 * brings the tile to its next state.
 */
#include "meta/store/widgets/FreeLootBoxShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Time.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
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
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Lets callers switch objects that may be unset.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}
} // namespace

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

int FreeLootBoxShopWidget::SecondsLeft() const {
    // A cool-down that ended 5 seconds ago, reported as -5, becomes 0.
    return std::max(0, ShopManager::GetTimeToNextFreeLootBox());
}

void FreeLootBoxShopWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (ProductData)
        BuildProduct();
    _timeLeft = static_cast<float>(SecondsLeft());
    const bool adsAvailable = ShopManager::CanGetFreeLootBoxFromAds();
    // Everything is hidden first, so each branch below only has to name what its own state shows.
    for (const Ref<SceneObject>& root : {_adsContainer, _timerRoot, _collectedCheckmark, _collectButtonRoot})
        Show(root, false);
    std::string name = ShopWidgetData ? ShopWidgetData->Text : std::string();
    // The cool-down is tested before the videos. With 0 seconds left the box is collected directly
    // even if a video is on offer; with 90 left and a video on offer the ad button shows; with 90
    // left and none, the timer and check mark show.
    if (_timeLeft <= 0) {
        Show(_collectButtonRoot, true);
    } else if (adsAvailable) {
        Show(_adsContainer, true);
    } else {
        Show(_timerRoot, true);
        Show(_collectedCheckmark, true);
        // Only the waiting state replaces the cell's own text as the name.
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

// The formatter gets the previous and the current time and may return nothing, in which case the
// label keeps its text. Resetting _prevTimeLeft to MinValue, as RefreshWidget does, makes the next
// call start afresh.
void FreeLootBoxShopWidget::FormatCountdown() {
    const TimeSpan current = TimeSpan::FromSeconds(std::max(0.0f, _timeLeft));
    if (const auto text = TimeFormatter::TryFormatTimeShowNumbers(_prevTimeLeft, current, 2); text && _timeLeftText)
        _timeLeftText->SetTextDirectly(*text);
    // Moved on even when no text came back, so the next call compares with the latest time.
    _prevTimeLeft = current;
}

void FreeLootBoxShopWidget::UpdateFreeEffects() {
    const bool available = ShopManager::IsFreeLootBoxAvailable();
    Show(_maskGroup, available);
    for (const Ref<UIAnimation>& animation : {_starsFX, _groupFX}) {
        if (!animation)
            continue;
        // Only the stars' object is switched on and off; the group animation's object stays as it
        // is and is just played or stopped. Activation comes before Play, so the stars are active
        // when they start.
        if (animation.Get() == _starsFX.Get())
            animation->Owner().SetActive(available);
        available ? animation->Play() : animation->Stop();
    }
    Show(_shiningStar, available);
}

void FreeLootBoxShopWidget::Update() {
    LootBoxProductShopWidget::Update();
    // Nothing is left to count once the box is free, so the refresh below does not repeat every
    // frame.
    if (_timeLeft <= 0)
        return;
    // Unscaled time keeps the countdown running at real speed when the game's time scale changes.
    _timeLeft -= Time::UnscaledDeltaTime();
    // The refresh reads the time from the shop again. If the local count reaches 0 while the shop
    // still reports 1 second, _timeLeft becomes 1 and the countdown goes on.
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
    // The allowance is asked for again when the video ends, as it may have changed since the
    // button was shown.
    if (!ShopManager::CanGetFreeLootBoxFromAds())
        return;
    ClearNotification();
    TryToPurchase(ProductData, RewardOrigin::Default);
}

// Other products' purchases are ignored. The match is by id, so it holds even when the two
// pointers refer to different objects.
void FreeLootBoxShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // The shop has moved the cool-down or the count of videos in this frame.
    if (!product || !ProductData || product->Id != ProductData->Id)
        return;
    _timeLeft = static_cast<float>(SecondsLeft());
    Refresh();
}
VORN_REFLECT(FreeLootBoxShopWidget, LootBoxProductShopWidget) {
    // _timeLeft and _prevTimeLeft are not listed: they are run-time state that RefreshWidget sets
    // anew.
    FIELDS(_adsContainer, _collectButtonRoot, _collectButton, _collectedCheckmark, _nameText, _timerRoot, _adsButton,
           _starsFX, _groupFX, _maskGroup, _shiningStar, _timeLeftText);
}

} // namespace VORN::Tarnox
