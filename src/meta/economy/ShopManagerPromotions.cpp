/*
 * Works out which promotions are running, which of them to show and whether the player still has
 * something to buy in them. SetNewProductPromotionMapping fills two members, the
 * product-to-promotion map and the resolved list; several lookups read those, while others search
 * the whole game data collection. IsPromotionActive is the base test, and what passes it is known
 * to have non-null PromotionData, which later steps rely on. The ownership check also reads the
 * current profile's wallet and shop records, so a profile must be loaded before it runs.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/Lists.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/DynamicProductData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {

namespace {

PromotionDataCollection& Promotions() {
    return *GameDataManager::Instance().Promotions();
}

bool IsShopWidget(const ScheduledPromotionData& promotion) {
    return ShopManager::IsValidPromotion(promotion, DisplayInfoType::ShopWidget);
}

} // namespace

// Goes from product id to promotion id through the mapping, then to the scheduled promotion in the
// game data. A product without a mapping gives null.
Shared<ScheduledPromotionData> ShopManager::FindPromotionOf(std::string_view productId) const {
    const std::string* promotionId = ProductPromotions.Find(productId);
    return promotionId ? Promotions().GetScheduledDataPromotion(*promotionId, true) : nullptr;
}

// A dynamic product names its own promotion through a weak pointer, which wins over the mapping.
// If it is another kind of product, or that promotion is gone, the id lookup decides.
Shared<ScheduledPromotionData> ShopManager::FindPromotionOf(const ProductData& product) const {
    const auto* dynamic = dynamic_cast<const DynamicProductData*>(&product);
    const Shared<ScheduledPromotionData> container = dynamic ? dynamic->ContainerPromotion.lock() : nullptr;
    return container ? container : FindPromotionOf(product.Id);
}

// The null test comes first because entries without PromotionData can reach this predicate; they
// count as inactive.
bool ShopManager::IsPromotionActive(const ScheduledPromotionData& promotionData) {
    return promotionData.PromotionData && SchedulerManager::GetTimeSlotStatus(promotionData.TimeSlot()).Happening;
}

// The active test must stay on the left: it is what guarantees that PromotionData can be
// dereferenced on the right.
bool ShopManager::IsValidPromotion(const ScheduledPromotionData& data, DisplayInfoType displayType) {
    return IsPromotionActive(data) && data.PromotionData->GetDisplayOfType(displayType);
}

std::vector<Shared<ScheduledPromotionData>> ShopManager::GetActivePromotions() const {
    return FindAll(ResolvedPromotions, IsPromotionActive);
}

// Searches the whole collection, not just the resolved promotions, and asks whether the slot
// contains the given time instead of whether it is happening now.
std::vector<Shared<ScheduledPromotionData>> ShopManager::GetActivePromotionsForTime(DateTime time) {
    return FindAll(Promotions().AllPromotions, [&](const ScheduledPromotionData& promotion) {
        return SchedulerManager::GetTimeSlotStatus(promotion.TimeSlot()).Contains(time);
    });
}

Shared<ScheduledPromotionData> ShopManager::GetActivePromotionByDisplayType(DisplayInfoType displayType) const {
    Shared<ScheduledPromotionData> best;
    for (const auto& promotion : ResolvedPromotions) {
        const PromotionData& data = *promotion->PromotionData;
        // Starting from 0 shuts out negative priorities, and >= lets the later of two equals win.
        // With priorities 5, 5 and -1 in list order, the second 5 is returned. Promotions whose
        // products are all owned are passed over, so a lower priority can still be shown.
        if (IsValidPromotion(*promotion, displayType) && RequirementsFactory::Validate(data.Requirements, true) &&
            !ArePromotionProductsOwned(data) && data.Priority >= (best ? best->PromotionData->Priority : 0))
            best = promotion;
    }
    return best;
}

std::vector<Shared<ScheduledPromotionData>>
ShopManager::FindPromotionsByGroupId(std::string_view promotionGroupId) const {
    // Besides matching the group, a promotion must be active and have a shop widget display, so
    // the callers may use its PromotionData without a null check.
    return FindAll(ResolvedPromotions, [&](const ScheduledPromotionData& promotion) {
        return promotion.PromotionGroupID == promotionGroupId && IsShopWidget(promotion);
    });
}

Shared<ScheduledPromotionData> ShopManager::FindValidPromotionForWidget(const ShopWidgetData& shopWidgetData) const {
    return FindFirst(ResolvedPromotions, [&](const ScheduledPromotionData& promotion) {
        return promotion.MatchesId(shopWidgetData.Promotion) && IsShopWidget(promotion);
    });
}

bool ShopManager::IsAnyPromotionShopWidgetActive(PromotionShopWidgetType subType) const {
    return std::ranges::any_of(GetActivePromotions(), [&](const auto& promotion) {
        return promotion->PromotionData->GetShopDisplayDataBySubtype(subType) != nullptr;
    });
}

Shared<ShopPromotionDisplayData>
ShopManager::GetPromotionDisplayDataBySubtypeForProduct(PromotionShopWidgetType type, std::string_view productId,
                                                        std::string_view replacedProductId) const {
    const auto matches = [&](const auto& sale) {
        return sale->ProductID == productId && sale->ReplacementProductID == replacedProductId;
    };
    for (const auto& promotion : GetActivePromotions()) {
        auto display = promotion->PromotionData->GetShopDisplayDataBySubtype(type);
        // A promotion that has the display but no sale with both ids is passed over, and the
        // search goes on. The first one with both decides; if there is none the result is null.
        if (display && std::ranges::any_of(promotion->PromotionData->ProductSales, matches))
            return display;
    }
    return nullptr;
}

Shared<PromotionData> ShopManager::GetPromotionData(std::string_view promotionId) {
    return Promotions().GetPromotionData(promotionId);
}

Shared<ScheduledPromotionData> ShopManager::GetScheduledPromotionData(std::string_view promotionId) {
    return Promotions().GetScheduledDataPromotion(promotionId, false);
}

// An unknown id counts as not owned, so it yields false just as a promotion with products left to
// buy does.
bool ShopManager::ArePromotionProductsOwned(std::string_view promotionId) {
    const auto promotion = GetPromotionData(promotionId);
    return promotion && ArePromotionProductsOwned(*promotion);
}

bool ShopManager::ArePromotionProductsOwned(const PromotionData& promotion) {
    // Without sales there is nothing to own, so the promotion is not reported as owned.
    if (promotion.ProductSales.empty())
        return false;
    const bool drawsUnowned = promotion.PromotionType == PromotionType::RandomNotOwned ||
                              promotion.PromotionType == PromotionType::RandomNotOwnedNested;
    if (promotion.ProductsData.empty() && !drawsUnowned) {
        Log(LogChannels::Engine("ShopManager", LogLevel::Error | LogLevel::Info))
            .ErrorFormat("None product added to Promotion {0}", promotion.ID);
        return false;
    }
    // A random promotion that draws only what the player lacks draws nothing once all is owned: nothing is left to
    // buy, so it counts as owned rather than as an error.
    const auto& profile = *AppManagers::Profiles().Current;
    // Once a capped pack has reached its cap, the products after it are not examined: the promotion has nothing left
    // that the player would buy from it.
    bool cappedReached = false;
    for (const auto& product : promotion.ProductsData) {
        // A one-time bundle is judged by the bundle's own id in the wallet. Once owned it is
        // skipped, whatever its items are.
        if (product->ProductType == ProductType::Bundle && product->CanOnlyBeBoughtOnce &&
            profile.Wallet->OwnsProduct(product->Id))
            continue;
        // A product with a non-consumable gets cap 0 and is judged by what the player owns; for
        // the others the promotion's purchase cap applies where it is above 0.
        const int cap = product->ContainsNonConsumable() ? 0 : promotion.GetPurchaseCapForProduct(*product);
        if (cap > 0) {
            // Purchases are counted per promotion and product. With a cap of 3, 2 purchases leave
            // one to buy and return false; 3 set cappedReached. A later product with its own cap
            // is still measured against it, but a later uncapped one no longer matters, so the
            // order of ProductsData affects the result.
            if (profile.Shop->GetPurchaseCount(promotion.ID, *product) < cap)
                return false;
            cappedReached = true;
        } else if (!cappedReached && HasNotOwnedItems(*product)) {
            return false;
        }
    }
    return true;
}

// A group without active shop widget promotions counts as owned, since all_of is true for an empty
// list.
bool ShopManager::AllPromotionsInGroupOwned(std::string_view promotionGroupId) const {
    return std::ranges::all_of(FindPromotionsByGroupId(promotionGroupId),
                               [](const auto& promotion) { return ArePromotionProductsOwned(promotion->ID); });
}

bool ShopManager::AreProductItemsInPromotion(const ProductData& product) {
    return std::ranges::any_of(Promotions().AllPromotions, [&](const auto& promotion) {
        return promotion->IsPromotingAnyNonConsumables(product.Items) && IsPromotionActive(*promotion);
    });
}

// Collects the crew bonuses of the characters and boards sold by the group's active promotions.
// Bundles are skipped, as are entries whose bonus is not above 0. An item sold by two promotions
// adds its entry twice.
std::vector<CrewBonusEntryData> ShopManager::BonusEntriesForWidgetData(const ShopWidgetData& data) const {
    std::vector<CrewBonusEntryData> entries;
    const auto& hunt = AppManagers::Season().CurrentSeasonHunt;
    if (!hunt || !hunt->Data || !hunt->Data->CrewBonus)
        return entries;
    const CrewBonusData& bonus = *hunt->Data->CrewBonus;
    for (const auto& promotion : FindPromotionsByGroupId(data.PromotionGroupId)) {
        for (const auto& product : promotion->PromotionData->ProductsData) {
            const auto item = product->ProductType == ProductType::Bundle ? nullptr : product->GetMainItem();
            if (!item || (!item->IsCharacter() && !item->IsBoard()))
                continue;
            // Both kinds of id are spelt alike, so one comparison serves.
            const auto& crew = item->IsCharacter() ? bonus.CharacterCrew : bonus.BoardCrew;
            // Ids are parsed before they are compared, so the match is on the identifier and not
            // on the raw text.
            const auto entry = std::ranges::find_if(crew, [&](const CrewBonusEntryData& each) {
                return BoardUpgradeIdentifier::FromID(each.CrewId) == BoardUpgradeIdentifier::FromID(item->ID);
            });
            if (entry != crew.end() && entry->Bonus > 0)
                entries.push_back(*entry);
        }
    }
    return entries;
}

void ShopManager::CleanupResolvedPromotions() {
    ShopModel& shop = *AppManagers::Profiles().Current->Shop;
    // The ids are gathered first and deleted after the loop, so the map does not change while it
    // is iterated. This is the profile's stored map, not the manager's ResolvedPromotions list.
    std::vector<std::string> unscheduled;
    for (const auto& [id, instance] : shop.ResolvedPromotions) {
        if (!GetScheduledPromotionData(id))
            unscheduled.push_back(id);
    }
    shop.DeleteResolvedPromotions(unscheduled);
}

// Replaces the map and the list together, so lookups by product and by resolved promotion stay in
// step. Nothing of the earlier contents is merged in.
void ShopManager::SetNewProductPromotionMapping(OrderedMap<std::string, std::string> newMapping,
                                                std::vector<Shared<ScheduledPromotionData>> resolvedPromotions) {
    ProductPromotions = std::move(newMapping);
    ResolvedPromotions = std::move(resolvedPromotions);
}

} // namespace VORN::Tarnox
