#pragma once

#include "records/content/KeyReference.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

struct TimeSlotData;

/// A named list of products.
struct ProductGroupData {
    const std::string& JsonKey() const { return Id; }
    /// Null for a key that names nothing. A data pass adds promoted and event products to this list.
    std::vector<Shared<ProductData>>& Products() const {
        return KeyReference<ProductData>::GetList(_cacheKey, ProductIds);
    }
    bool ContainsProduct(const Shared<ProductData>& product) const;
    /// Without what a data pass has added.
    Shared<ProductGroupData> Clone() const { return New<ProductGroupData>(*this); }

    std::string Id;
    std::string Name;
    std::string Subtitle;
    std::vector<std::string> ProductIds;

private:
    ReferenceCacheKey _cacheKey;
};

enum class ShopWidgetAction { Purchase, MultiplierPopup };

/// One cell of the store or offers page.
struct ShopWidgetData {
    /// The product put here by `SetProduct`, else the one that `ProductId` names; may be null.
    Shared<ProductData> Product() const {
        return _overrideProduct ? _overrideProduct : KeyReference<ProductData>::Get(ProductId);
    }
    void SetProduct(Shared<ProductData> product) { _overrideProduct = std::move(product); }

    std::string Widget; ///< The kind of cell.
    std::string Text;
    std::string Description;
    bool ShowDescription = false;
    std::string Tooltip;
    std::string Url;
    std::string ProductId;
    std::string Promotion;
    std::string PromotionGroupId;
    ShopWidgetAction Action = ShopWidgetAction::Purchase;

private:
    Shared<ProductData> _overrideProduct;
};

/// One section of a page.
struct ShopLayoutData {
    std::string Layout;
    std::string Identifier;
    std::vector<Shared<ShopWidgetData>> Widgets;
};

/// The products that raise one power-up; entry i buys level i + 1.
struct UpgradesList {
    const std::vector<Shared<ProductData>>& Levels() const {
        return KeyReference<ProductData>::GetArray(_cacheKey, LevelIds);
    }

    std::string UpgradeType; ///< The power-up's id.
    std::vector<std::string> LevelIds;

private:
    ReferenceCacheKey _cacheKey;
};

struct BoostsData {
    Shared<ProductGroupData> SingleUseGroup() const { return KeyReference<ProductGroupData>::Get(SingleUseGroupId); }

    std::string SingleUseGroupId;
    std::vector<Shared<Tarnox::UpgradesList>> UpgradesList;
};

struct FreeStuffData {
    Shared<TimeSlotData> WeeklyFacebookGiftTimeSlot() const {
        return KeyReference<TimeSlotData>::Get(WeeklyFacebookGiftTimeSlotId);
    }

    std::string WeeklyFacebookGiftTimeSlotId;
    int FreeLootBoxTime = 0; ///< Seconds between free boxes.
    int MaxAdLootBoxes = 0;  ///< How many more boxes advertisements can earn after each free one.
    RewardList AdditionalFacebookConnectRewards;
};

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

    std::string ValuePacksGroupId;
    std::vector<Shared<ProductGroupData>> Groups;
    std::vector<Shared<ShopLayoutData>> ShopLayout;
    std::vector<Shared<ShopLayoutData>> OffersLayout;
    Shared<BoostsData> Boosts;
    Shared<FreeStuffData> FreeStuff;
    OrderedMap<std::string, Shared<ProductGroupData>> GroupsMap; ///< Not stored.
};

} // namespace VORN::Tarnox
