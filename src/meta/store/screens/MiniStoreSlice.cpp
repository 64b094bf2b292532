/*
 * Builds the shop's tiles when the screen is shown. PrepareShow finds the single-currency entry in
 * the shop layout, SelectValidWidgets sorts its cells into a coin and a key list and removes the
 * old tiles, and AddCells creates a tile for each cell under the scroll content. Separately, the
 * offer in _ruruvirWidget is updated on showing and after each purchase completed before
 * PrepareHide.
 */
#include "meta/store/screens/MiniStoreSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/widgets/RuruvirShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"
#include "meta/store/widgets/ShopWidgetCollection.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/economy/ShopWidgetData.h"

namespace VORN::Tarnox {

void MiniStoreSlice::PrepareShow() {
    Slice::PrepareShow();
    AppManagers::Shop().PurchaseComplete.Add(this, &MiniStoreSlice::OnPurchaseSuccess);
    if (_ruruvirWidget)
        RuruvirShopWidget::UpdateOffer(*_ruruvirWidget);
    const std::vector<Shared<ShopLayoutData>>& layout = GameDataManager::Instance().Shop()->GetShopLayout();
    if (layout.empty())
        return AppLegacyLoggers::Instance().UI.Warning("no shop data");
    for (const Shared<ShopLayoutData>& entry : layout) {
        if (!entry || entry->Identifier != SingleCurrencyItemId)
            continue;
        if (entry->Widgets.empty())
            return AppLegacyLoggers::Instance().UI.Warning(
                "Mini store View was unable to fetch proper Shop Layout Data");
        SelectValidWidgets(entry->Widgets);
    }
}

void MiniStoreSlice::PrepareHide() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    Slice::PrepareHide();
}

void MiniStoreSlice::OnPurchaseSuccess(const Shared<ProductData>&) {
    if (_ruruvirWidget)
        RuruvirShopWidget::UpdateOffer(*_ruruvirWidget);
}

void MiniStoreSlice::SelectValidWidgets(const std::vector<Shared<ShopWidgetData>>& cells) {
    // The screen is shown again and again; each showing lists the packs once.
    _coinWidgets.clear();
    _keyWidgets.clear();
    for (const Shared<ShopWidgetData>& cell : cells) {
        const Shared<ProductData> product = cell ? cell->Product() : nullptr;
        // Cells without a product or items are dropped here, so mainValue and AddCells can use the
        // remaining ones without testing them.
        if (!product || product->Items.empty())
            continue;
        for (const Shared<RewardItemData>& item : product->Items) {
            if (!item || !item->IsCurrency())
                continue;
            if (item->GetCurrencyType() == CurrencyType::Coins)
                _coinWidgets.push_back(cell);
            else if (item->GetCurrencyType() == CurrencyType::Keys)
                _keyWidgets.push_back(cell);
        }
    }
    const auto mainValue = [](const Shared<ShopWidgetData>& cell) {
        const Shared<RewardItemData> item = cell->Product()->GetMainItem();
        return item ? item->Value : 0;
    };
    // Ascending by the main item's value, with ties kept in layout order: 500, 100, 500 become 100
    // and then the two 500s as they stood. A pack without a main item counts as 0 and comes before
    // any positive value.
    std::ranges::stable_sort(_coinWidgets, {}, mainValue);
    std::ranges::stable_sort(_keyWidgets, {}, mainValue);

    // The old tiles must go before new ones are added, or ShownCells would report both sets.
    for (const Ref<ShopWidget>& shown : _shown)
        if (shown)
            Destroy(&shown->Owner());
    _shown.clear();
    // One running index serves both lists: after 3 coin packs, the key packs start at 3. A coin
    // pack without a template also keeps the key packs from being built.
    int index = 0;
    if (AddCells(_coinWidgets, index))
        AddCells(_keyWidgets, index);
}

bool MiniStoreSlice::AddCells(const std::vector<Shared<ShopWidgetData>>& cells, int& index) {
    for (const Shared<ShopWidgetData>& cell : cells) {
        const Ref<ShopWidget> source = _shopWidgetCollection->FindWidget(cell->Widget);
        if (!source) {
            AppLegacyLoggers::Instance().UI.Warning("No ShopWidget found for Widget Type '" + cell->Widget + "'");
            // Tiles built before this point stay on show and in _shown.
            return false;
        }
        const Ref<ShopWidget> widget = Instantiate(source, _scrollViewContent);
        widget->BuildElement(cell, index++, {});
        _shown.push_back(widget);
    }
    return true;
}

// Reads the cells back from the tiles themselves, so after a stopped build it lists only those
// that were made.
std::vector<Shared<ShopWidgetData>> MiniStoreSlice::ShownCells() const {
    std::vector<Shared<ShopWidgetData>> cells;
    for (const Ref<ShopWidget>& shown : _shown)
        if (shown)
            cells.push_back(shown->ShopWidgetData);
    return cells;
}

VORN_REFLECT(MiniStoreSlice, Slice) {
    FIELDS(_scrollViewContent, _shopWidgetCollection, _ruruvirWidget);
}

} // namespace VORN::Tarnox
