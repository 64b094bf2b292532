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
    /// The tiles on show, in order; for tests.
    std::vector<Shared<ShopWidgetData>> ShownCells() const;

private:
    VORN_REFLECTED;
    void SelectValidWidgets(const std::vector<Shared<ShopWidgetData>>& cells);
    /// False when a cell has no template, which stops the building.
    bool AddCells(const std::vector<Shared<ShopWidgetData>>& cells, int& index);

    Ref<Transform> _scrollViewContent;
    Ref<ShopWidgetCollection> _shopWidgetCollection;
    // TODO(store): the first-purchase character's offer, once the character data names it.
    Ref<SceneObject> _ruruvirWidget; ///< May be unset.

    std::vector<Shared<ShopWidgetData>> _coinWidgets, _keyWidgets;
    std::vector<Ref<ShopWidget>> _shown;
};

} // namespace VORN::Tarnox
