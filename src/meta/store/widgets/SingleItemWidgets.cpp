/*
 * Implements three store tiles: one that shows a product with its reward, one for a non-consumable
 * with its name and multipliers, and one that arranges a promotion's products as rows of slots.
 * The first two follow the same path: BuildElement looks up the promotion, RefreshWidget redraws
 * the tile from the bound cell and remembers the product, and a tap runs the promotion's action
 * for that product and clears its badge. The slots tile spawns copies of a template tile, hands
 * each a cell of its own and drives it through the same calls. Render elements must be set on it
 * before it is built, because it passes them on.
 */
#include "meta/store/widgets/SingleItemWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/multipliers/MultiplierWidgets.h"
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
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// Used in pairs by the tiles, once with the owned flag and once with its opposite, so an object
// should sit in only one of the two lists; in both, the later call decides.
void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& each : objects)
        if (each)
            each->SetActive(active);
}

/// The promotion's first shop display, or null.
Shared<ShopPromotionDisplayData> FirstShopDisplay(const PromotionData* promotion) {
    // Only the first display counts; further ones in the promotion have no effect on these tiles.
    return promotion && !promotion->ShopPromotionDisplayData.empty() ? promotion->ShopPromotionDisplayData.front()
                                                                     : nullptr;
}

/// The receiver's default schema, or that of the promotion's first shop display.
std::string SchemaOf(const UIElementColorReceiver& receiver, const PromotionData* promotion) {
    const Shared<ShopPromotionDisplayData> display = FirstShopDisplay(promotion);
    // The default applies in three cases: no promotion, no display, or a display without shared
    // data. An empty schema name in the shared data is returned as it is.
    return display && display->SharedDisplayData ? display->SharedDisplayData->ColorSchema
                                                 : receiver.DefaultColorSchemaId;
}

/// The action of the promotion's first shop display for the product; empty when there is none.
PromotionsHelper::Action ActionFor(PurchaseFlowController& controller, const ShopWidgetData& cell,
                                   const Shared<PromotionData>& promotion, Shared<ProductData> product) {
    const Shared<ShopPromotionDisplayData> display = FirstShopDisplay(promotion.get());
    // A promotion that was not found still yields a type, OpenPopup, so the caller has to test the
    // returned action and not the promotion.
    const CallToActionType type = display ? display->GetCallActionType() : CallToActionType::OpenPopup;
    return PromotionsHelper::GetAction(&controller, type, std::move(product),
                                       ShopManager::GetScheduledPromotionData(cell.Promotion), false);
}

void LogNoProduct(const ShopWidgetData* cell) {
    // The product tile and the non-consumable tile both log under this one tag; the group id tells
    // which promotion group was affected.
    AppLegacyLoggers::Instance().UI.Error(
        Format("[SingleNonConsumableWidget] No Product set for promotion in group {0}",
               cell ? cell->PromotionGroupId : std::string()));
}

void UpdateBadge(const Ref<BreadcrumbNotificationNode>& node, std::string path) {
    if (!node)
        return;
    // CheckForNotifications comes after the new path because a tile can be bound to another
    // product, and the badge has to follow it. An empty path, as the non-consumable tile gives
    // without a product, is passed on too.
    node->SetPath(std::move(path));
    node->CheckForNotifications();
}

} // namespace

// The single item.

void SingleItemProductShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    // Registered with this tile as the owner, which is what lets OnDestroy remove the handler
    // again.
    if (_button)
        _button->OnClick.Add(this, &SingleItemProductShopWidget::HandleOnClickButton);
}

void SingleItemProductShopWidget::OnDestroy() {
    // Taken off before the base is torn down, so that the button, a separate object, cannot call
    // into a destroyed tile.
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

bool SingleItemProductShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    // The answer rests on the tile's setting and the given cell alone, not on bound data, so it
    // can be asked of a template that was never built, as BuildSlot does. With the setting on,
    // even a cell without a product is accepted; RefreshWidget then logs it and draws nothing.
    if (_showWhenOwned)
        return true;
    const Shared<Tarnox::ProductData> product = data.Product();
    return product && !AppManagers::Shop().IsProductOwned(*product);
}

void SingleItemProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                    Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // The model root and the orthographic camera are copied here because the reward widget takes
    // them below; the other two arguments are finished with and can be moved.
    ShopWidget::SetRenderElements(std::move(renderCamera), modelRoot, orthoCamera, std::move(onViewportCatcherChange));
    // The item is drawn flat, by the page's orthographic camera.
    if (_rewardWidget)
        _rewardWidget->SetRenderElements(std::move(orthoCamera), std::move(modelRoot));
}

void SingleItemProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    // The reward widget holds content of its own, which the base cleanup is not handed; the bound
    // product and promotion stay as they are.
    if (_rewardWidget)
        _rewardWidget->Cleanup();
}

void SingleItemProductShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                               LayoutCallback onUpdateLayout) {
    // The base binding refreshes once before the product and the promotion are known; that refresh only logs.
    _promotionData = data ? ShopManager::GetPromotionData(data->Promotion) : nullptr;
    // The promotion is stored before this call, so a refresh made inside it reads the new
    // promotion's schema and not that of the previous binding.
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    ProductData = data ? data->Product() : nullptr;
    RefreshWidget();
}

void SingleItemProductShopWidget::RefreshWidget() {
    // Read from the bound cell and not from ProductData, which may still hold the product of an
    // earlier binding.
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    // Leaves before anything is changed, so a cell without a product or main item keeps whatever
    // the tile showed last.
    if (!product || !item)
        return LogNoProduct(ShopWidgetData.get());
    // HandleOnClickButton works from this field, so it has to match the product that is drawn.
    ProductData = product;
    if (_rewardWidget)
        _rewardWidget->SetData(*item);

    // When owned products are not to be shown, ShouldShowWidget turns them away beforehand, so the
    // owned objects and the banner are left untouched.
    if (_showWhenOwned) {
        const bool owned = AppManagers::Shop().IsProductOwned(*product);
        SetAll(_objectsToActivateOnOwned, owned);
        SetAll(_objectsToDeactivateOnOwned, !owned);
        if (_ownedText) {
            // The banner text is chosen by what the product contains, not by whether it is owned;
            // whether it can be seen is left to the object lists above.
            _ownedBannerTextKey = product->ContainsNonConsumable() ? _ownedTextNonConsumables : _ownedTextConsumables;
            _ownedText->SetKey(_ownedBannerTextKey);
        }
    }
    UpdatePrice(*product, *item);
    if (_crewMultiplierWidget)
        _crewMultiplierWidget->ShowStars(ScoreMultiplierManager::GetCrewMultiplier(*item));
    // Must follow SetData on the reward widget, which decides the container that is current, and
    // the container has to be handed over before the schema is applied so that the colours reach
    // it. Without a container, or with another kind of receiver, the schema is applied all the
    // same.
    if (_colorReceiver) {
        // The container shown now (a pooled tile may have swapped it) takes the schema's reward colours.
        if (const Ref<PromotionSingleItemColorReceiver> single = _colorReceiver.As<PromotionSingleItemColorReceiver>();
            single && _rewardWidget && _rewardWidget->CurrentContainer())
            single->SetRewardContainerColorReceiver(
                _rewardWidget->CurrentContainer()->GetComponent<RewardContainerColorReceiver>());
        _colorReceiver->ApplySchema(SchemaOf(*_colorReceiver, _promotionData.get()));
    }
    // The click handler clears this same path, so both have to be built from the product's id in
    // the same way.
    UpdateBadge(_notificationNode, InGameNotificationsHelper::OffersFreeNonConsumable(product->Id));
}

// Works out whether the item comes from a season or a challenge, then shows either the view text
// or the price. Only hoverboards and characters are looked up; for other product types the flag
// stays false and the cost alone decides.
void SingleItemProductShopWidget::UpdatePrice(const Tarnox::ProductData& product, const RewardItemData& item) {
    // An item that a season or a challenge gives is not sold for a price; the tap shows where it comes from.
    bool givenElsewhere = false;
    // May be null, hence the test before each challenge lookup; the season lookups do not depend
    // on it.
    const auto& challenges = AppManagers::Characters().Sources().Challenges;
    if (product.ProductType == ProductType::Hoverboard) {
        const BoardUpgradeIdentifier board = item.GetBoardUpgradeId();
        // The season check goes by the board alone, the challenge check by board and upgrade
        // together. An upgrade that no challenge gives can therefore still lose its price through
        // its board.
        givenElsewhere = BoardsManager::IsSeasonHuntRewardBoard(board.Board) ||
                         (challenges && challenges->ChallengeRewardingBoard(board.Board, board.Upgrade));
    } else if (product.ProductType == ProductType::Character) {
        const CharacterOutfitIdentifier character = item.GetCharacterOutfitId();
        // Here the season check takes the item's own id, while the challenge check needs the
        // character and the outfit.
        givenElsewhere = CharactersManager::IsSeasonHuntRewardCharacter(item.ID) ||
                         (challenges && challenges->ChallengeRewardingCharacter(character.Character, character.Outfit));
    }
    if (_viewTextRoot)
        _viewTextRoot->SetActive(givenElsewhere);
    if (!_priceDisplay)
        return;
    // A product without a cost has its price hidden but gets no view text, since that follows the
    // flag alone.
    if (givenElsewhere || !product.Cost)
        _priceDisplay->HidePrice();
    else
        _priceDisplay->SetPrice(*product.Cost, false);
}

// Judges only by the mode and the product's contents; the caller tests ownership. A product
// holding at least one non-consumable counts as such, so ShowForConsumables gives false for it.
bool SingleItemProductShopWidget::ShouldShowOwnedTooltip(const Tarnox::ProductData& product) const {
    switch (_ownedTooltipMode) {
    case OwnedTooltipMode::None: return false;
    case OwnedTooltipMode::ShowForConsumables: return !product.ContainsNonConsumable();
    case OwnedTooltipMode::ShowForNonConsumables: return product.ContainsNonConsumable();
    case OwnedTooltipMode::AlwaysShow: return true;
    }
    // Reached only with a value outside the four modes, which then behaves like None.
    return false;
}

void SingleItemProductShopWidget::HandleOnClickButton() {
    if (!ShopWidgetData || !ProductData)
        return;
    const PromotionsHelper::Action action =
        ActionFor(_purchaseFlowController, *ShopWidgetData, _promotionData, ProductData);
    // Tested before the tooltip, so a product without an action gets no reaction to the tap at
    // all, owned or not.
    if (!action)
        return;
    // For an owned product the tooltip takes the place of the action, and the badge stays. With
    // the mode None, or one that does not fit the contents, the tap runs the action as if the
    // product were not owned.
    if (AppManagers::Shop().IsProductOwned(*ProductData) && ShouldShowOwnedTooltip(*ProductData)) {
        // The tooltip needs a place to point at; without an anchor the tap ends here and does not
        // fall through to the action.
        if (!_ownedTooltipAnchor)
            return;
        auto tooltip = New<GenericTooltipData>();
        tooltip->LocalizedText = TooltipLocalesRaw(OwnedTooltipText);
        tooltip->Anchor = TooltipArrowAnchor::BottomCenter;
        AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_ownedTooltipAnchor,
                                                 *_ownedTooltipAnchor, tooltip);
        return;
    }
    action();
    // Cleared only when the action has been started, so a tap that leads nowhere keeps the badge
    // lit.
    AppManagers::InGameNotifications().ClearNotifications(
        InGameNotificationsHelper::OffersFreeNonConsumable(ProductData->Id));
}

// The non-consumable.

void SingleNonConsumableShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    // The lambda is registered under this tile as owner, so RemoveAll(this) in OnDestroy finds it
    // although it is not a member function.
    if (_button)
        _button->OnClick.Add(this, [this] { HandleOnClickButton(); });
}

void SingleNonConsumableShopWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

std::string SingleNonConsumableShopWidget::ProductName() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    // RefreshWidget hands this name to SetKey, so it serves as a text key and not as finished
    // text; empty hides the label.
    return product ? product->Name : std::string();
}

bool SingleNonConsumableShopWidget::IsAlreadyOwned(const Tarnox::ProductData& product) const {
    return AppManagers::Shop().IsProductOwned(product);
}

Shared<Currency> SingleNonConsumableShopWidget::GetCost() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    // Null both without a product and for a product without a cost; RefreshWidget hides the price
    // in either case.
    return product ? product->Cost : nullptr;
}

std::string SingleNonConsumableShopWidget::GetNotificationPath() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    // Both the badge and the click handler take their path from here, so the path shown and the
    // path cleared cannot drift apart.
    return product ? InGameNotificationsHelper::OffersFreeNonConsumable(product->Id) : std::string();
}

bool SingleNonConsumableShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    if (_showWhenOwned)
        return true;
    const Shared<Tarnox::ProductData> product = data.Product();
    return product && !IsAlreadyOwned(*product);
}

void SingleNonConsumableShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                                 LayoutCallback onUpdateLayout) {
    // Has to precede the base build: unlike the product tile, this one does not call RefreshWidget
    // afterwards, so a refresh made by the base must already find the promotion for its colours.
    _promotionData = data ? ShopManager::GetPromotionData(data->Promotion) : nullptr;
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    ProductData = data ? data->Product() : nullptr;
}

void SingleNonConsumableShopWidget::RefreshWidget() {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    // Only the product is required here; the product tile also insists on a main item.
    if (!product)
        return LogNoProduct(ShopWidgetData.get());
    ProductData = product;
    if (_colorReceiver)
        _colorReceiver->ApplySchema(SchemaOf(*_colorReceiver, _promotionData.get()));
    if (_nonConsumableName) {
        const std::string name = ProductName();
        // The label is switched on again as well as off, because the same tile may show a nameless
        // product first and a named one later.
        _nonConsumableName->Owner().SetActive(!name.empty());
        if (!name.empty())
            _nonConsumableName->SetKey(name);
    }
    if (_priceDisplay) {
        if (const Shared<Currency> cost = GetCost())
            _priceDisplay->SetPrice(*cost, false);
        else
            _priceDisplay->HidePrice();
    }
    if (_multiplierWidget) {
        const std::vector<Shared<AddedScoreMultiplier>> multipliers = GetAddedMultipliers();
        _multiplierWidget->SetMultipliers(multipliers);
    }
    // The lists are switched on every refresh, whatever _showWhenOwned says, so a tile whose
    // product is bought while it is on screen changes with the next one.
    const bool owned = IsAlreadyOwned(*product);
    SetAll(_objectsToActivateOnOwned, owned);
    SetAll(_objectsToDeactivateOnOwned, !owned);
    UpdateBadge(_notificationNode, GetNotificationPath());
}

// Has no ownership test: a tap on an owned product runs the action too. Before a product is bound,
// the tap does nothing.
void SingleNonConsumableShopWidget::HandleOnClickButton() {
    if (!ShopWidgetData || !ProductData)
        return;
    const PromotionsHelper::Action action =
        ActionFor(_purchaseFlowController, *ShopWidgetData, _promotionData, ProductData);
    if (!action)
        return;
    action();
    AppManagers::InGameNotifications().ClearNotifications(GetNotificationPath());
}

// The slots.

void SingleItemSlotsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // Slots do not exist yet at this point, or keep what they were given: new references reach
    // them only when the next refresh builds them again.
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportCatcherChange));
    _renderCamera = std::move(renderCamera);
    _modelRoot = std::move(modelRoot);
    _orthoCamera = std::move(orthoCamera);
}

void SingleItemSlotsShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                             LayoutCallback onUpdateLayout) {
    _products.clear();
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    _promotionId = data ? data->Promotion : std::string();
    _numItemsPerRow = std::max(1, static_cast<int>(WidgetLayoutCellSize.SizeX));
    // Without a promotion id there is nothing to look up, and this method asks for no refresh of
    // its own.
    if (_promotionId.empty())
        return;
    if (const Shared<Tarnox::PromotionData> promotion = ShopManager::GetPromotionData(_promotionId))
        _products = promotion->ProductsData;
    RefreshWidget();
}

int SingleItemSlotsShopWidget::NumberOfRows() const {
    const int count = static_cast<int>(_products.size());
    // For example, 4 products at 2 per row give (4 + 1) / 2 = 2 rows, and a fifth gives (5 + 1) /
    // 2 = 3.
    return count == 0 ? 0 : (count + _numItemsPerRow - 1) / _numItemsPerRow;
}

void SingleItemSlotsShopWidget::RefreshWidget() {
    // Must come first: building on top of the old rows would show the products twice.
    CleanupContent();
    for (int row = 0; row < NumberOfRows(); ++row)
        BuildRow(row);
    FitHeight();
}

void SingleItemSlotsShopWidget::FitHeight() {
    // A host lays the tile out by its preferred height, which is that of its rows.
    const Ref<LayoutElement> own = GetComponent<LayoutElement>();
    const Ref<RectTransform> row =
        _layoutGroupCollection ? _layoutGroupCollection->TryGetAsset(LayoutGroupRowName) : nullptr;
    const Ref<LayoutElement> rowLayout = row ? row->Owner().GetComponent<LayoutElement>() : nullptr;
    // Without both layout elements the tile keeps the height it had.
    if (!own || !rowLayout)
        return;
    const Ref<LinearLayoutGroup> rows =
        _rootTransform ? _rootTransform->Owner().GetComponent<LinearLayoutGroup>() : nullptr;
    const int count = NumberOfRows();
    // No rows give 0 and one row gives its bare height, since spacing is added from the second row
    // on.
    own->SetPreferredHeight(count * rowLayout->PreferredHeight() +
                            (count > 1 && rows ? (count - 1) * rows->Spacing() : 0.0f));
}

void SingleItemSlotsShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    // The slots are told to let go of their content but stay spawned and listed, so CleanupContent
    // can still find them afterwards.
    for (const PromotionWidgetInfo& info : _shopWidgetsInfo)
        if (info.WidgetInstance)
            info.WidgetInstance->CleanupElement();
}

void SingleItemSlotsShopWidget::CleanupContent() {
    if (_destroying)
        return _shopWidgetsInfo.clear();
    // The slots go before their rows: a pooled row keeps its children, which would come back beside the new ones.
    CleanupElement();
    for (auto each = _shopWidgetsInfo.rbegin(); each != _shopWidgetsInfo.rend(); ++each)
        if (each->WidgetInstance)
            _promoWidgetSpawnPool.Despawn(each->WidgetInstance->GetTransform());
    if (_rootTransform)
        for (int i = _rootTransform->ChildCount() - 1; i >= 0; --i)
            if (Transform& child = _rootTransform->GetChild(i); child.Owner().ActiveSelf())
                _promoWidgetSpawnPool.Despawn(child);
    _shopWidgetsInfo.clear();
}

void SingleItemSlotsShopWidget::BuildRow(int row) {
    const Ref<RectTransform> source =
        _layoutGroupCollection ? _layoutGroupCollection->TryGetAsset(LayoutGroupRowName) : nullptr;
    // Runs for each row, so a missing row asset logs one warning per row and leaves the tile
    // without slots.
    if (!source || !_rootTransform)
        return AppLegacyLoggers::Instance().UI.Warning(std::string("No Layout group found for: '") +
                                                       LayoutGroupRowName + "'");
    const Ref<Transform> group = Spawn(*source, *_rootTransform);
    if (!group)
        return;
    group->Owner().SetActive(true);
    const size_t end = std::min(_products.size(), static_cast<size_t>((row + 1) * _numItemsPerRow));
    for (size_t i = static_cast<size_t>(row * _numItemsPerRow); i < end; ++i)
        if (_products[i])
            BuildSlot(*group, _products[i]);
}

void SingleItemSlotsShopWidget::BuildSlot(Transform& row, const Shared<Tarnox::ProductData>& product) {
    // Each slot gets a fresh cell, so that its Product() is this one product while the promotion
    // id still leads to the shared colours and action.
    auto cell = New<Tarnox::ShopWidgetData>();
    cell->Promotion = _promotionId;
    cell->SetProduct(product);
    cell->PromotionGroupId = ShopWidgetData ? ShopWidgetData->PromotionGroupId : std::string();
    PromotionWidgetInfo info{.WidgetTemplate = _slotTemplate, .WidgetData = cell};
    if (!_slotTemplate || !_slotTemplate->ShouldShowWidget(*cell))
        return;
    const Ref<Transform> spawned = Spawn(_slotTemplate->GetTransform(), row);
    const Ref<ShopWidget> slot = spawned ? spawned->Owner().GetComponent<ShopWidget>() : nullptr;
    if (!slot)
        return;
    spawned->Owner().SetActive(true);
    // Before BuildElement, so that the slot has its cameras and model root when its first refresh
    // draws the item.
    slot->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, {});
    // A slot tells nobody about its layout: the row keeps its size until the next refresh.
    slot->BuildElement(cell, info.LocalIndex, {});
    info.WidgetInstance = slot;
    // A pool may hand out an instance again; listing it once keeps it from being cleaned up and
    // despawned twice.
    if (std::ranges::none_of(_shopWidgetsInfo,
                             [&](const PromotionWidgetInfo& each) { return each.WidgetInstance == slot; }))
        _shopWidgetsInfo.push_back(std::move(info));
}

void SingleItemSlotsShopWidget::OnDestroy() {
    _destroying = true;
    ShopWidget::OnDestroy();
}

// Only the configured fields are listed; the bound product and promotion are filled in by
// BuildElement and are left out.
VORN_REFLECT(SingleItemProductShopWidget, ShopWidget) {
    FIELDS(_rewardWidget, _priceDisplay, _viewTextRoot, _showWhenOwned, _ownedText, _ownedTextConsumables,
           _ownedTextNonConsumables, _objectsToActivateOnOwned, _objectsToDeactivateOnOwned, _ownedTooltipMode,
           _ownedTooltipAnchor, _button, _notificationNode, _colorReceiver, _crewMultiplierWidget);
}
VORN_REFLECT(SingleNonConsumableShopWidget, ShopWidget) {
    FIELDS(_priceDisplay, _nonConsumableName, _multiplierWidget, _showWhenOwned, _objectsToActivateOnOwned,
           _objectsToDeactivateOnOwned, _button, _notificationNode, _colorReceiver);
}
VORN_REFLECT(SingleItemSlotsShopWidget, ShopWidget) {
    FIELDS(_spawnPoolName, _slotTemplate, _layoutGroupCollection, _useWidgetSpawnPool, _rootTransform);
}
// ShouldShowOwnedTooltip switches over these modes and answers false for a value it does not know,
// so a new mode needs a case there.
VORN_ENUM(OwnedTooltipMode, None, ShowForConsumables, ShowForNonConsumables, AlwaysShow);

} // namespace VORN::Tarnox
