/*
 * Fills a tile with the main item of a cell's product and answers taps on it. `BuildElement` looks
 * up the promotion and binds the cell, and `RefreshWidget` then derives the picture, owned state,
 * price, stars, colours and badge from them. Because a refresh reads ownership afresh, the base
 * class can call it again after a purchase. A tap picks the promotion's action first and then
 * either shows the owned tooltip or runs that action and clears the badge.
 */
#include "meta/store/widgets/SingleItemProductShopWidget.h"

#include "meta/store/widgets/SingleItemTileParts.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/PromotionSingleItemColorReceiver.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/screens/ShopLayoutGroupCollection.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

using namespace SingleItemTileParts;

void SingleItemProductShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, &SingleItemProductShopWidget::HandleOnClickButton);
}

void SingleItemProductShopWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

bool SingleItemProductShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    // With `_showWhenOwned` set, the cell is accepted without a look at its product, even a null
    // one. Otherwise a cell without a product is left out, just like an owned one.
    if (_showWhenOwned)
        return true;
    const Shared<Tarnox::ProductData> product = data.Product();
    return product && !AppManagers::Shop().IsProductOwned(*product);
}

void SingleItemProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                    Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // `modelRoot` and `orthoCamera` are copied because the reward widget takes them below; the
    // other two are not needed again and are moved.
    ShopWidget::SetRenderElements(std::move(renderCamera), modelRoot, orthoCamera, std::move(onViewportCatcherChange));
    // The item is drawn flat, by the page's orthographic camera.
    if (_rewardWidget)
        _rewardWidget->SetRenderElements(std::move(orthoCamera), std::move(modelRoot));
}

void SingleItemProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_rewardWidget)
        _rewardWidget->Cleanup();
}

void SingleItemProductShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                               LayoutCallback onUpdateLayout) {
    // The base binding refreshes once before the product and the promotion are known; that refresh only logs.
    _promotionData = data ? ShopManager::GetPromotionData(data->Promotion) : nullptr;
    // The promotion has to be set before this call, because the base calls this class's
    // `RefreshWidget`, which reads `_promotionData` for the colours. `data` is copied since the
    // next line still reads it.
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    ProductData = data ? data->Product() : nullptr;
    RefreshWidget();
}

void SingleItemProductShopWidget::RefreshWidget() {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    // Without a product or a main item the tile keeps whatever it showed before; nothing below
    // runs.
    if (!product || !item)
        return LogNoProduct(ShopWidgetData.get());
    ProductData = product;
    if (_rewardWidget)
        _rewardWidget->SetData(*item);

    // The owned state is set in both directions, so a reused tile does not keep the look of its
    // last item. When owned items are not shown at all, these objects are left untouched.
    if (_showWhenOwned) {
        const bool owned = AppManagers::Shop().IsProductOwned(*product);
        SetAll(_objectsToActivateOnOwned, owned);
        SetAll(_objectsToDeactivateOnOwned, !owned);
        if (_ownedText) {
            // The key is chosen even while the item is not owned, and is kept for
            // `OwnedBannerTextKey`. A product that mixes both kinds takes the non-consumable text.
            _ownedBannerTextKey = product->ContainsNonConsumable() ? _ownedTextNonConsumables : _ownedTextConsumables;
            _ownedText->SetKey(_ownedBannerTextKey);
        }
    }
    UpdatePrice(*product, *item);
    if (_crewMultiplierWidget)
        _crewMultiplierWidget->ShowStars(ScoreMultiplierManager::GetCrewMultiplier(*item));
    // This has to follow the reward widget's `SetData`, which decides the current container, and
    // the container's receiver has to be handed over before `ApplySchema` for the colours to reach
    // it. Other kinds of receiver just get the schema.
    if (_colorReceiver) {
        // The container shown now (a pooled tile may have swapped it) takes the schema's reward colours.
        if (const Ref<PromotionSingleItemColorReceiver> single = _colorReceiver.As<PromotionSingleItemColorReceiver>();
            single && _rewardWidget && _rewardWidget->CurrentContainer())
            single->SetRewardContainerColorReceiver(
                _rewardWidget->CurrentContainer()->GetComponent<RewardContainerColorReceiver>());
        _colorReceiver->ApplySchema(SchemaOf(*_colorReceiver, _promotionData.get()));
    }
    // The badge path is built from the product's id; `HandleOnClickButton` clears the same path,
    // so the two must stay in step.
    UpdateBadge(_notificationNode, InGameNotificationsHelper::OffersFreeNonConsumable(product->Id));
}

void SingleItemProductShopWidget::UpdatePrice(const Tarnox::ProductData& product, const RewardItemData& item) {
    // An item that a season or a challenge gives is not sold for a price; the tap shows where it comes from.
    bool givenElsewhere = false;
    const auto& challenges = AppManagers::Characters().Sources().Challenges;
    // Only boards and characters can be given elsewhere; other product types go straight to the
    // price. `challenges` may be null, and then the season check alone decides.
    if (product.ProductType == ProductType::Hoverboard) {
        const BoardUpgradeIdentifier board = item.GetBoardUpgradeId();
        givenElsewhere = BoardsManager::IsSeasonHuntRewardBoard(board.Board, board.Upgrade) ||
                         (challenges && challenges->ChallengeRewardingBoard(board.Board, board.Upgrade));
    } else if (product.ProductType == ProductType::Character) {
        const CharacterOutfitIdentifier character = item.GetCharacterOutfitId();
        givenElsewhere = CharactersManager::IsSeasonHuntRewardCharacter(item.ID) ||
                         (challenges && challenges->ChallengeRewardingCharacter(character.Character, character.Outfit));
    }
    // Set before the return below, so a tile without a price display still switches its view text.
    if (_viewTextRoot)
        _viewTextRoot->SetActive(givenElsewhere);
    if (!_priceDisplay)
        return;
    // A board with a cost that a challenge also gives shows the view text and no price. An item
    // with no cost that is not given elsewhere shows neither.
    if (givenElsewhere || !product.Cost)
        _priceDisplay->HidePrice();
    else
        _priceDisplay->SetPrice(*product.Cost, false);
}

bool SingleItemProductShopWidget::ShouldShowOwnedTooltip(const Tarnox::ProductData& product) const {
    switch (_ownedTooltipMode) {
    case OwnedTooltipMode::None: return false;
    case OwnedTooltipMode::ShowForConsumables: return !product.ContainsNonConsumable();
    case OwnedTooltipMode::ShowForNonConsumables: return product.ContainsNonConsumable();
    case OwnedTooltipMode::AlwaysShow: return true;
    }
    // Reached only by a value outside the enum; it counts as no tooltip.
    return false;
}

void SingleItemProductShopWidget::HandleOnClickButton() {
    if (!ShopWidgetData || !ProductData)
        return;
    const PromotionsHelper::Action action =
        ActionFor(_purchaseFlowController, *ShopWidgetData, _promotionData, ProductData);
    // Tested before ownership, so a promotion without an action shows no tooltip either.
    if (!action)
        return;
    if (AppManagers::Shop().IsProductOwned(*ProductData) && ShouldShowOwnedTooltip(*ProductData)) {
        // An owned item whose mode asks for the tooltip never runs the action, even when the
        // anchor is unset; the tap then does nothing.
        if (!_ownedTooltipAnchor)
            return;
        auto tooltip = New<GenericTooltipData>();
        tooltip->LocalizedText = TooltipLocalesRaw(OwnedTooltipText);
        tooltip->Anchor = TooltipArrowAnchor::BottomCenter;
        AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_ownedTooltipAnchor,
                                                 *_ownedTooltipAnchor, tooltip);
        return;
    }
    // The badge is cleared only on this path, so a tap that ends in the tooltip leaves it in
    // place.
    action();
    AppManagers::InGameNotifications().ClearNotifications(
        InGameNotificationsHelper::OffersFreeNonConsumable(ProductData->Id));
}

VORN_REFLECT(SingleItemProductShopWidget, ShopWidget) {
    // `_promotionData` and `_ownedBannerTextKey` are left out because binding and refreshing set
    // them at run time.
    FIELDS(_rewardWidget, _priceDisplay, _viewTextRoot, _showWhenOwned, _ownedText, _ownedTextConsumables,
           _ownedTextNonConsumables, _objectsToActivateOnOwned, _objectsToDeactivateOnOwned, _ownedTooltipMode,
           _ownedTooltipAnchor, _button, _notificationNode, _colorReceiver, _crewMultiplierWidget);
}
// A new mode has to be added here, in the enum and in the switch of `ShouldShowOwnedTooltip`,
// where a missing case gives no tooltip.
VORN_ENUM(OwnedTooltipMode, None, ShowForConsumables, ShowForNonConsumables, AlwaysShow);

} // namespace VORN::Tarnox
