#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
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

    std::string Id;                      ///< Unique among the groups; two alike fail the data pass.
    std::string Name;                    ///< A text key.
    std::string Subtitle;                ///< A text key.
    std::vector<std::string> ProductIds; ///< Required; product ids, in order. An unknown one leaves a null in the list.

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

/// One section of a page.
struct ShopLayoutData {
    std::string Layout;                          ///< The kind of section.
    std::string Identifier;                      ///< Names the section.
    std::vector<Shared<ShopWidgetData>> Widgets; ///< Required; its cells, in order.
};

/// The products that raise one power-up; entry i buys level i + 1.
struct UpgradesList {
    const std::vector<Shared<ProductData>>& Levels() const {
        return KeyReference<ProductData>::GetArray(_cacheKey, LevelIds);
    }

    std::string UpgradeType; ///< The power-up's id.
    /// Product ids; past the last level the last is offered. An unknown id leaves a null.
    std::vector<std::string> LevelIds;

private:
    ReferenceCacheKey _cacheKey;
};

struct BoostsData {
    Shared<ProductGroupData> SingleUseGroup() const { return KeyReference<ProductGroupData>::Get(SingleUseGroupId); }

    std::string SingleUseGroupId;                           ///< The group of power-ups used up in one run.
    std::vector<Shared<Tarnox::UpgradesList>> UpgradesList; ///< One for each power-up that can be raised.
};

struct FreeStuffData {
    Shared<TimeSlotData> WeeklyFacebookGiftTimeSlot() const {
        return KeyReference<TimeSlotData>::Get(WeeklyFacebookGiftTimeSlotId);
    }

    std::string WeeklyFacebookGiftTimeSlotId;    ///< Required; the slot whose each occurrence gives one gift.
    int FreeLootBoxTime = 0;                     ///< Seconds between free boxes.
    int MaxAdLootBoxes = 0;                      ///< How many more boxes advertisements can earn after each free one.
    RewardList AdditionalFacebookConnectRewards; ///< Required; given with the character for signing in with Facebook.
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

    std::string ValuePacksGroupId;                               ///< Required; the group of the value packs.
    std::vector<Shared<ProductGroupData>> Groups;                ///< Required; of two with one id the data pass fails.
    std::vector<Shared<ShopLayoutData>> ShopLayout;              ///< Required; the store page's sections, in order.
    std::vector<Shared<ShopLayoutData>> OffersLayout;            ///< Required; the offers page's sections, in order.
    Shared<BoostsData> Boosts;                                   ///< Required; a missing one throws where it is read.
    Shared<FreeStuffData> FreeStuff;                             ///< Required; a missing one throws where it is read.
    OrderedMap<std::string, Shared<ProductGroupData>> GroupsMap; ///< Not stored.
};

} // namespace VORN::Tarnox
