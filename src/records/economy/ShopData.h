#pragma once

#include "records/content/KeyReference.h"
#include "records/economy/BoostsData.h"
#include "records/economy/FreeStuffData.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/ShopLayoutData.h"

namespace VORN::Tarnox {

/// The game-data section "shop".
struct ShopData {
    void RegisterReferences();
    /// Makes fresh working copies of the groups. Throws when two share an id.
    void CollectGroups();
    /// The working copy, or null.
    Shared<ProductGroupData> GetProductGroup(std::string_view id) const { return GroupsMap.ValueOr(id); }
    Shared<ProductGroupData> GetValuePacksProductsGroup() const { return GetProductGroup(ValuePacksGroupId); }
    const std::vector<Shared<ProductGroupData>>& GetProductGroups() const { return Groups; }
    const std::vector<Shared<ShopLayoutData>>& GetShopLayout() const { return ShopLayout; }
    const std::vector<Shared<ShopLayoutData>>& GetOffersLayout() const { return OffersLayout; }

    std::string ValuePacksGroupId;                               ///< Required; the group of the value packs.
    std::vector<Shared<ProductGroupData>> Groups;                ///< Required; of two with one id the data pass fails.
    std::vector<Shared<ShopLayoutData>> ShopLayout;              ///< Required; the store page's sections, in order.
    std::vector<Shared<ShopLayoutData>> OffersLayout;            ///< Required; the offers page's sections, in order.
    Shared<BoostsData> Boosts;                                   ///< Required; a missing one throws where it is read.
    Shared<FreeStuffData> FreeStuff;                             ///< Required; a missing one throws where it is read.
    OrderedMap<std::string, Shared<ProductGroupData>> GroupsMap; ///< Not stored.
};

} // namespace VORN::Tarnox
