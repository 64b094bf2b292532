/*
 * Shows a store tile for an upgrade product until the current profile holds its modifier, and
 * passes the product and the button's clicks on. A refresh copies the cell's product into
 * ProductData and hands it to the nested product card. The click handler is added at creation and
 * removed at destruction, so refreshes in between leave it alone.
 */
#include "meta/store/widgets/CoinDoublerShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// A missing product, main item, profile or upgrades model hides the tile, so it appears only when
// the upgrades can be asked and answer that the modifier is absent.
bool CoinDoublerShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return item && profile && profile->Upgrades && !profile->Upgrades->HasModifierFor(item->ID);
}

void CoinDoublerShopWidget::RefreshWidget() {
    // Without cell data this is null, and the card is given the null too.
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

void CoinDoublerShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, [this] { HandleOnClickPurchaseButton(); });
}

void CoinDoublerShopWidget::OnDestroy() {
    // The handler captures this, so it must be gone before the tile is.
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

VORN_REFLECT(CoinDoublerShopWidget, ShopWidget) {
    FIELDS(_productWidget, _button);
}

} // namespace VORN::Tarnox
