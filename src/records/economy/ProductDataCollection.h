#pragma once

#include "core/OrderedMap.h"
#include "records/economy/CurrencyPackVisualsCollection.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/powers/ProductModifier.h"

namespace VORN::Tarnox {

/// The game-data section "products".
struct ProductDataCollection : std::enable_shared_from_this<ProductDataCollection> {
    void RegisterReferences();
    const OrderedMap<std::string, Shared<ProductData>>& GetProducts() const { return Products; }
    Shared<ProductData> GetProduct(std::string_view id) const { return id.empty() ? nullptr : Products.ValueOr(id); }
    /// A product whose id is taken is left out.
    void AddProductsData(const std::vector<Shared<ProductData>>& products);
    /// Undoes every sale.
    void CleanSalesInfo();

    OrderedMap<std::string, Shared<ProductData>> Products; ///< Required; by product id, which is the product's own.
    /// Required; by id, which upgrade and multiplier rewards name.
    OrderedMap<std::string, Shared<ProductModifier>> Modifiers;
    /// By currency name; may be absent.
    OrderedMap<std::string, Shared<CurrencyPackVisualsCollection>> CurrencyPackVisuals; ///< By set id; may be absent.
};

} // namespace VORN::Tarnox
