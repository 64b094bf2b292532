#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

enum class ShopWidgetAction { Purchase, MultiplierPopup };

/// One cell of the store or offers page.
struct ShopWidgetData {
    /// The product put here by `SetProduct`, else the one that `ProductId` names; may be null.
    Shared<ProductData> Product() const {
        return _overrideProduct ? _overrideProduct : KeyReference<ProductData>::Get(ProductId);
    }
    void SetProduct(Shared<ProductData> product) { _overrideProduct = std::move(product); }

    std::string Widget;      ///< The kind of cell.
    std::string Text;        ///< A text key.
    std::string Description; ///< A text key, shown with `ShowDescription`.
    bool ShowDescription = false;
    std::string Tooltip;          ///< A tooltip's id; empty for none.
    std::string Url;              ///< A link to open; empty for none.
    std::string ProductId;        ///< The product sold here; an unknown one leaves the cell without a product.
    std::string Promotion;        ///< A promotion's or promotion group's id, whose offer fills the cell.
    std::string PromotionGroupId; ///< The promotions whose crew bonuses the cell lists.
    ShopWidgetAction Action = ShopWidgetAction::Purchase; ///< What a tap does; an unknown name reads as `Purchase`.

private:
    Shared<ProductData> _overrideProduct;
};

} // namespace VORN::Tarnox
