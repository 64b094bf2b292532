#pragma once

#include "records/crew/BoardData.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"

namespace VORN::Tarnox {

/// A character or board as the crew screens list it: its catalogue record, what the player owns of it, and the products
/// that unlock its skins. Its manager makes it.
class ISkinnableItem {
public:
    virtual ~ISkinnableItem() = default;

    virtual const SkinnableItemData& ItemData() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsSkinOwned(std::string_view skinId) const = 0;

    const std::string& ID() const { return ItemData().ID; }
    int SkinCount() const { return ItemData().SkinCount(); }
    /// Empty past the end.
    std::string GetSkinId(int index) const;

    /// Looks up the skins' products.
    void Initialize(const ProductDataCollection& productCollection);
    /// One for each skin; null where the catalogue has none.
    std::vector<Shared<ProductData>> GetSkinProducts() const;
    /// An empty id means "default".
    Shared<ProductData> GetProduct(std::string_view skinId) const {
        return _products.ValueOr(skinId.empty() ? DefaultSkinId : skinId);
    }

    ItemAvailability Availability = ItemAvailability::None;

private:
    OrderedMap<std::string, Shared<ProductData>> _products;
};

} // namespace VORN::Tarnox
