#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ShopWidget;
class ShopWidgetCollection;
struct ProductData;
struct ShopWidgetData;

/// A short shop of the single-currency packs: the coin packs and then the key packs of the store's layout, each from
/// the smallest up.
class MiniStoreSlice final : public Slice {
public:
    static constexpr const char* SingleCurrencyItemId = "singleCurrencyItems";

    void PrepareShow() override;
    void PrepareHide() override;
    /// The tiles on show, in order; for tests.
    std::vector<Shared<ShopWidgetData>> ShownCells() const;

private:
    VORN_REFLECTED;
    void SelectValidWidgets(const std::vector<Shared<ShopWidgetData>>& cells);
    /// False when a cell has no template, which stops the building.
    bool AddCells(const std::vector<Shared<ShopWidgetData>>& cells, int& index);
    /// Hides the character's offer once it is owned; buying a pack leaves it.
    void OnPurchaseSuccess(const Shared<ProductData>& product);

    Ref<Transform> _scrollViewContent;
    Ref<ShopWidgetCollection> _shopWidgetCollection;
    /// The first-purchase character's offer, shown until it is owned; may be unset.
    Ref<SceneObject> _ruruvirWidget;

    std::vector<Shared<ShopWidgetData>> _coinWidgets, _keyWidgets;
    std::vector<Ref<ShopWidget>> _shown;
};

} // namespace VORN::Tarnox
