/*
 * Fills and reads an item's map from skin id to product, which holds nothing until `Initialize`
 * has run.
 */
#include "meta/crew/ISkinnableItem.h"

namespace VORN::Tarnox {

std::string ISkinnableItem::GetSkinId(int index) const {
    const ISkinData* skin = ItemData().GetSkinData(index);
    return std::string(skin ? skin->SkinId() : "");
}

void ISkinnableItem::Initialize(const ProductDataCollection& productCollection) {
    for (int index = 0; index < SkinCount(); ++index) {
        const ISkinData& skin = *ItemData().GetSkinData(index);
        // Assigning overwrites the entry, so calling again with a newer collection updates the
        // products of the current skins.
        _products[skin.SkinId()] = productCollection.GetProduct(skin.SkinProductId());
    }
}

std::vector<Shared<ProductData>> ISkinnableItem::GetSkinProducts() const {
    std::vector<Shared<ProductData>> products;
    for (const auto& [skinId, product] : _products)
        products.push_back(product);
    return products;
}

} // namespace VORN::Tarnox
