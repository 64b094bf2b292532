/*
 * Binds a tile to a shop cell and keeps it current as purchases complete. `BuildElement` stores
 * the cell and then calls the `RefreshWidget` of the concrete tile. Between `OnCreate` and
 * `OnDestroy` the tile also listens to the shop's `PurchaseComplete`, and a product that concerns
 * it leads to a refresh or to hiding. Its own purchases run through a flow controller that
 * `Update` ticks, with one flag that blocks a second `TryToPurchase` while the first is pending.
 */
#include "meta/store/widgets/ShopWidget.h"

#include "core/Reflect.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/screens/MultiplierUpgradeStateInfo.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

std::string ShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) {
    return data.Promotion.empty() ? std::string() : InGameNotificationsHelper::ShopNotification(data.Promotion);
}

Shared<ScheduledPromotionData> ShopWidget::FindValidPromotionData(const Tarnox::ShopWidgetData& data) const {
    return AppManagers::Shop().FindValidPromotionForWidget(data);
}

void ShopWidget::OnCreate() {
    UIRecycleScrollingElement::OnCreate();
    AppManagers::Shop().PurchaseComplete.Add(
        this, [this](const Shared<Tarnox::ProductData>& p) { HandlePurchaseCompleted(p); });
}

void ShopWidget::OnDestroy() {
    // The listener goes first, so that no completed purchase reaches a tile that is half torn
    // down. `CleanupElement` is virtual, so a subclass's cleanup runs here too, before the base
    // element is destroyed.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    _purchaseFlowController.Teardown();
    CleanupElement();
    UIRecycleScrollingElement::OnDestroy();
}

void ShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) {
    Index = index;
    ShopWidgetData = std::move(data);
    // Cleared so that a reused tile does not keep the product of its previous cell. The refresh
    // comes last because it reads the fields set here.
    ProductData = nullptr;
    _onUpdateLayout = std::move(onUpdateLayout);
    RefreshWidget();
}

void ShopWidget::TryToPurchase(Shared<Tarnox::ProductData> productData, RewardOrigin origin) {
    // The null test has to come first: `std::exchange` sets the flag as it reads it, and a null
    // product would leave it set with no callback to clear it.
    if (!productData || std::exchange(_isPurchaseInProgress, true))
        return;
    const auto done = [this] { _isPurchaseInProgress = false; };
    _purchaseFlowController.DoPurchase(std::move(productData), {this, done}, {this, done}, origin,
                                       RewardPlacement::Store, true);
}

void ShopWidget::HandleOnClickPurchaseButton() {
    if (!ShopWidgetData)
        return;
    switch (ShopWidgetData->Action) {
    case ShopWidgetAction::Purchase: return TryToPurchase(ProductData, RewardOrigin::Default);
    case ShopWidgetAction::MultiplierPopup: {
        auto info = New<MultiplierUpgradeStateInfo>();
        info->Product = ShopWidgetData->Product();
        info->Text = ShopWidgetData->Text;
        info->Description = ShopWidgetData->Description;
        return UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMultiplierUpgradePopupView, std::move(info));
    }
    }
}

void ShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    if (!product || !InterestedInProduct(*product))
        return;
    // `ShopWidgetData` is dereferenced because `InterestedInProduct` returns false without a cell;
    // an override has to keep that rule.
    if (ShouldShowWidget(*ShopWidgetData))
        return RefreshWidget();
    Owner().SetActive(false);
    _onUpdateLayout(Ref<ShopWidget>(this));
}

bool ShopWidget::InterestedInProduct(const Tarnox::ProductData& product) {
    const Shared<Tarnox::ProductData> own = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (!own)
        return false;
    if (own->Id == product.Id)
        return true;
    if (product.ProductType != ProductType::Bundle)
        return false;
    // For a bundle the contents count as well as the id. A tile that sells one board, for example,
    // reacts to a bundle with another id that contains that board.
    return std::ranges::any_of(product.Items, [&](const Shared<RewardItemData>& item) {
        return item && (CompareBaseSkinnables(*item, *own) || own->ContainsItem(*item));
    });
}

bool ShopWidget::CompareBaseSkinnables(const RewardItemData& item, const Tarnox::ProductData& data) {
    if (item.IsCharacter()) {
        const CharacterOutfitIdentifier id = item.GetCharacterOutfitId();
        const std::string defaultOutfit = AppManagers::Characters().GetDefaultOutfit(id.Character);
        // The default outfit can be given as a default id or by its own name, and both count as
        // the base character. For another outfit the result depends on whether the base character
        // is owned, and `data` is not consulted.
        if (id.IsDefault() || id.Outfit == defaultOutfit)
            return data.ContainsItem(item);
        return AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromIDs(id.Character, defaultOutfit));
    }
    if (item.IsBoard()) {
        const BoardUpgradeIdentifier id = item.GetBoardUpgradeId();
        if (id.IsDefault())
            return data.ContainsItem(item);
        // Boards follow the same split, with `DefaultSkinId` as the upgrade that stands for owning
        // the board itself.
        return AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromIDs(id.Board, std::string(DefaultSkinId)));
    }
    return false;
}

VORN_REFLECT(ShopWidget, UIRecycleScrollingElement) {
    FIELD(WidgetLayoutCellSize);
}

} // namespace VORN::Tarnox
