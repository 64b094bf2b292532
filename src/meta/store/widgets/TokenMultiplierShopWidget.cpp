/*
 * Adds to the timed offer what the season tokens' doubler needs: a running season as a condition,
 * the state and time left from the profile's upgrades, and a text for how long a purchase lasts.
 * The base class drives it by calling the overridden hooks during its RefreshWidget. They find the
 * modifiers through ModifierEntry, so they give nothing until the product is set. A tap either
 * buys or, while the doubler runs, opens a tooltip.
 */
#include "meta/store/widgets/TokenMultiplierShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Time.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/GenericTooltipData.h"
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

UpgradesModel* Upgrades() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Upgrades.get() : nullptr;
}
} // namespace

// The token doubler.

bool TokenMultiplierShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    // Without a season there are no tokens to double.
    const Shared<SeasonHunt>& season = AppManagers::Season().CurrentSeasonHunt;
    // The season must be there, have its data, and be neither complete nor expired; only then do
    // the base class's tests for modifiers and promotions count.
    if (!season || !season->Data || season->IsComplete() || season->IsExpired)
        return false;
    return TimeLimitedShopWidget::ShouldShowWidget(data);
}

// The cameras and the model root go unused, as this widget shows a loaded token image; the call
// merely serves as the moment to load it.
void TokenMultiplierShopWidget::SetRenderElements(Ref<Camera>, Ref<Transform>, Ref<Camera>, Delegate<bool>) {
    if (_tokenLoader)
        _tokenLoader->LoadToken();
}

// One running modifier is enough. This differs from the base class's test for showing the offer,
// which asks about modifiers held for good.
bool TokenMultiplierShopWidget::ShouldShowActiveState() {
    const Shared<ProductModifier> entry = ModifierEntry();
    const UpgradesModel* upgrades = Upgrades();
    return entry && upgrades && std::ranges::any_of(entry->Modifiers, [&](const Shared<ModifierData>& modifier) {
               return modifier && upgrades->HasModifierFor(modifier->ID);
           });
}

// Gives the first positive time in list order, not the longest: times of -1, 60000 and 90000 give
// 60000. When that runs out the base class refreshes and asks again, so the next one gets its own
// countdown.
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
    // The field gets a function instead of finished text, and that function uses this widget, so
    // the widget has to be alive whenever it is called.
    if (_durationTimeField)
        _durationTimeField->SetText([this] { return GetRemainingTime(); });
}

// Despite its name this gives the length of a new purchase, not what is left of a running one; the
// countdown uses GetRemainingActiveTime.
std::string TokenMultiplierShopWidget::GetRemainingTime() const {
    const Shared<ProductModifier> entry = ModifierEntry();
    if (!entry)
        return {};
    const int64_t now = AppCore::Time().ClientUnixTime();
    const int64_t expiry = RewardsManager::GetProductExpiration(*entry);
    LocalizationManager& texts = AppManagers::Localization();
    // Duration is in seconds and the clock in milliseconds. For 7200 seconds at time 1000000 the
    // full end is 8200000; an expiry of 5000000 falls short of it, so the text speaks of the
    // season's end. The cast keeps the product in 64 bits.
    if (expiry < now + static_cast<int64_t>(entry->Duration) * 1000)
        return texts.GetString("ui.tokenDoubler.durationEndOfSeason");
    // Whole hours, rounded down: 7200 gives 2, and 5400 gives 1.
    return Replace(texts.GetString("ui.tokenDoubler.duration"), "{0}", std::to_string(entry->Duration / 3600));
}

void TokenMultiplierShopWidget::RefreshWidget() {
    TimeLimitedShopWidget::RefreshWidget();
    // Runs after the base class, which sets ProductData from the widget's data.
    if (_multiplierWidget && ProductData)
        _multiplierWidget->ForceShowProduct(ProductData->Id, ModifierSubType::SeasonToken);
}

void TokenMultiplierShopWidget::HandleOnClickPurchaseButton() {
    // Uses the state of the last refresh, so the tap matches the look on screen.
    if (!ShowsActiveState())
        return TimeLimitedShopWidget::HandleOnClickPurchaseButton();
    // Without an anchor a tap on the active widget does nothing; it must not fall through to a
    // purchase.
    if (!_tooltipAnchor)
        return;
    auto data = New<GenericTooltipData>();
    data->LocalizedText = TooltipLocalesRaw("ui.tokenDoubler.popover");
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_tooltipAnchor, *_tooltipAnchor,
                                             data);
}
VORN_REFLECT(TokenMultiplierShopWidget, TimeLimitedShopWidget) {
    FIELDS(_durationTimeField, _tokenLoader, _tooltipAnchor, _multiplierWidget);
}

} // namespace VORN::Tarnox
