/*
 * Shows the products of one promotion as a grid of smaller shop tiles. BuildElement takes the
 * promotion id from the bound data and the row width from the layout cell size, then loads the
 * products. RefreshWidget tears the old grid down, spawns row after row, fills them with slots and
 * fits the tile's height. The list of slot records joins the two halves: BuildSlot adds to it and
 * the cleanup walks it. SetRenderElements has to come before BuildElement, since slots receive the
 * stored cameras and model root while they are being built.
 */
#include "meta/store/widgets/SingleItemSlotsShopWidget.h"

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
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The slots.

void SingleItemSlotsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // The base gets copies of the three references because they are stored below for slots spawned
    // later; the callback is not needed again and is moved.
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportCatcherChange));
    _renderCamera = std::move(renderCamera);
    _modelRoot = std::move(modelRoot);
    _orthoCamera = std::move(orthoCamera);
}

void SingleItemSlotsShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                             LayoutCallback onUpdateLayout) {
    // Emptied ahead of the base build, so that a refresh made in there cannot lay out the previous
    // promotion's products.
    _products.clear();
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    _promotionId = data ? data->Promotion : std::string();
    // The lower bound of 1 matters: NumberOfRows divides by this value, and a cell width of 0
    // would otherwise make it divide by zero.
    _numItemsPerRow = std::max(1, static_cast<int>(WidgetLayoutCellSize.SizeX));
    if (_promotionId.empty())
        return;
    // An id without promotion data leaves the list empty, and the refresh below then only removes
    // the old slots.
    if (const Shared<Tarnox::PromotionData> promotion = ShopManager::GetPromotionData(_promotionId))
        _products = promotion->ProductsData;
    RefreshWidget();
}

int SingleItemSlotsShopWidget::NumberOfRows() const {
    const int count = static_cast<int>(_products.size());
    // Rounds up: 7 products at 3 per row give (7 + 3 - 1) / 3 = 3 rows. Null products count as
    // well, although BuildRow makes no slot for them.
    return count == 0 ? 0 : (count + _numItemsPerRow - 1) / _numItemsPerRow;
}

void SingleItemSlotsShopWidget::RefreshWidget() {
    CleanupContent();
    for (int row = 0; row < NumberOfRows(); ++row)
        BuildRow(row);
    FitHeight();
}

void SingleItemSlotsShopWidget::FitHeight() {
    // A host lays the tile out by its preferred height, which is that of its rows.
    const Ref<LayoutElement> own = GetComponent<LayoutElement>();
    // The height is read from the row asset and not from a spawned row, so it is the same for all
    // rows whatever their slots contain.
    const Ref<RectTransform> row =
        _layoutGroupCollection ? _layoutGroupCollection->TryGetAsset(LayoutGroupRowName) : nullptr;
    const Ref<LayoutElement> rowLayout = row ? row->Owner().GetComponent<LayoutElement>() : nullptr;
    if (!own || !rowLayout)
        return;
    const Ref<LinearLayoutGroup> rows =
        _rootTransform ? _rootTransform->Owner().GetComponent<LinearLayoutGroup>() : nullptr;
    const int count = NumberOfRows();
    // Spacing counts only between rows: 3 rows of 100 with a spacing of 10 come to 3 * 100 + 2 *
    // 10 = 320.
    own->SetPreferredHeight(count * rowLayout->PreferredHeight() +
                            (count > 1 && rows ? (count - 1) * rows->Spacing() : 0.0f));
}

void SingleItemSlotsShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    for (const PromotionWidgetInfo& info : _shopWidgetsInfo)
        if (info.WidgetInstance)
            info.WidgetInstance->CleanupElement();
}

void SingleItemSlotsShopWidget::CleanupContent() {
    // During destruction the records are dropped without touching the slots or the pool.
    if (_destroying)
        return _shopWidgetsInfo.clear();
    // The slots go before their rows: a pooled row keeps its children, which would come back beside the new ones.
    CleanupElement();
    for (auto each = _shopWidgetsInfo.rbegin(); each != _shopWidgetsInfo.rend(); ++each)
        if (each->WidgetInstance)
            _promoWidgetSpawnPool.Despawn(each->WidgetInstance->GetTransform());
    // Counts down because despawning may take a child out of the root and shift the ones after it.
    if (_rootTransform)
        for (int i = _rootTransform->ChildCount() - 1; i >= 0; --i)
            if (Transform& child = _rootTransform->GetChild(i); child.Owner().ActiveSelf())
                _promoWidgetSpawnPool.Despawn(child);
    _shopWidgetsInfo.clear();
}

void SingleItemSlotsShopWidget::BuildRow(int row) {
    const Ref<RectTransform> source =
        _layoutGroupCollection ? _layoutGroupCollection->TryGetAsset(LayoutGroupRowName) : nullptr;
    if (!source || !_rootTransform)
        return AppLegacyLoggers::Instance().UI.Warning(std::string("No Layout group found for: '") +
                                                       LayoutGroupRowName + "'");
    const Ref<Transform> group = Spawn(*source, *_rootTransform);
    if (!group)
        return;
    // CleanupContent returns only active children of the root, so a row left inactive would be
    // passed over at the next refresh.
    group->Owner().SetActive(true);
    // The last row may be short: with 7 products at 3 per row, row 2 starts at 6 and ends at
    // min(7, 9) = 7.
    const size_t end = std::min(_products.size(), static_cast<size_t>((row + 1) * _numItemsPerRow));
    for (size_t i = static_cast<size_t>(row * _numItemsPerRow); i < end; ++i)
        if (_products[i])
            BuildSlot(*group, _products[i]);
}

void SingleItemSlotsShopWidget::BuildSlot(Transform& row, const Shared<Tarnox::ProductData>& product) {
    auto cell = New<Tarnox::ShopWidgetData>();
    cell->Promotion = _promotionId;
    cell->SetProduct(product);
    cell->PromotionGroupId = ShopWidgetData ? ShopWidgetData->PromotionGroupId : std::string();
    PromotionWidgetInfo info{.WidgetTemplate = _slotTemplate, .WidgetData = cell};
    // The template itself is asked, before anything is spawned. A refused product leaves its row
    // one slot shorter; later products do not move up.
    if (!_slotTemplate || !_slotTemplate->ShouldShowWidget(*cell))
        return;
    const Ref<Transform> spawned = Spawn(_slotTemplate->GetTransform(), row);
    const Ref<ShopWidget> slot = spawned ? spawned->Owner().GetComponent<ShopWidget>() : nullptr;
    if (!slot)
        return;
    spawned->Owner().SetActive(true);
    slot->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, {});
    // A slot tells nobody about its layout: the row keeps its size until the next refresh.
    slot->BuildElement(cell, info.LocalIndex, {});
    info.WidgetInstance = slot;
    // One record per instance, so that the cleanup does not despawn the same slot twice.
    if (std::ranges::none_of(_shopWidgetsInfo,
                             [&](const PromotionWidgetInfo& each) { return each.WidgetInstance == slot; }))
        _shopWidgetsInfo.push_back(std::move(info));
}

void SingleItemSlotsShopWidget::OnDestroy() {
    // Set before the base runs, so that a cleanup started from there takes the short path in
    // CleanupContent.
    _destroying = true;
    ShopWidget::OnDestroy();
}
VORN_REFLECT(SingleItemSlotsShopWidget, ShopWidget) {
    FIELDS(_spawnPoolName, _slotTemplate, _layoutGroupCollection, _useWidgetSpawnPool, _rootTransform);
}

} // namespace VORN::Tarnox
