/*
 * Turns the installed game data into what applies now, by changing shop groups, products and
 * scheduled promotions in place. A pass gathers the groups, cleans old sales, runs the registered
 * feature steps, resolves the promotions and applies their sales last. Steps and crew groups live
 * in static lists that outlast a pass, and ShopManager holds the resolved promotions.
 */
#include "meta/economy/DataProcessor.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Math.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
#include "meta/economy/PromotionStrategies.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Meta;
}

/// A group of the crew screens that the promoted products of its types join.
struct PromotedGroup {
    std::string GroupId;
    ProductType Type{};
    RewardType ItemType{};
};

std::vector<PromotedGroup>& PromotedGroups() {
    static std::vector<PromotedGroup> groups;
    return groups;
}

std::vector<Ref<IGameDataStep>>& Steps() {
    static std::vector<Ref<IGameDataStep>> steps;
    return steps;
}

void RunSteps() {
    // A step may register another; indices stay valid where iterators would not.
    for (size_t index = 0; index < Steps().size(); ++index) {
        // A step that no longer exists yields null and is passed over; its slot stays, so the
        // indices of the others do not move.
        if (IGameDataStep* step = Steps()[index].Get())
            step->ApplyGameData();
    }
}

/// The first sale to reach a product wins.
void ApplyIndividualSale(const Shared<ProductData>& product, const SalesData& sale) {
    // Existing sales info marks a product as taken, which is how the first sale wins. Dynamic
    // products and those without a cost are left alone.
    if (!product || product->ProductSalesInfo || product->IsDynamic || !product->Cost)
        return;
    // Holds the old price, since product->Cost is replaced below while the sales info must still
    // show what was replaced.
    const Shared<Currency> price = product->Cost;
    ProductSalesInfo info{sale.TimeSlot->ID, nullptr, price};
    if (sale.DiscountPrice) {
        // For a fixed sale price, Discount holds the old price, not the difference.
        info.Discount = static_cast<float>(price->Value);
        info.DiscountType = DiscountType::DiscountPrice;
        product->Cost = sale.DiscountPrice;
    } else if (sale.DiscountPercentage > 0) {
        // The value multiplies the price, so it is the share still paid: 0.75 of 250 is 187.5,
        // floored to 187. A new Currency is made, so the old price object stays as it was.
        info.Discount = sale.DiscountPercentage;
        info.DiscountType = DiscountType::DiscountPercentage;
        product->Cost =
            New<Currency>(price->CurrencyType, FloorToInt(sale.DiscountPercentage * static_cast<float>(price->Value)));
    } else if (sale.ReplacementProduct) {
        info.ReplacedPrice = nullptr;
        // The copy must come before the overwrite, which changes this same product in place.
        info.ReplacedProduct = New<ProductData>(*product);
        product->OverwriteProductContent(*sale.ReplacementProduct);
    } else {
        // A sale that offers nothing leaves no sales info, so a later sale can still take the
        // product.
        return;
    }
    product->ProductSalesInfo = New<ProductSalesInfo>(std::move(info));
}

void ProcessShopSales(std::vector<Shared<SalesData>> sales) {
    const ProductDataCollection& products = *GameDataManager::Instance().Products();
    // Sales of a single product move ahead of group sales, each kind keeping its order. As the
    // first sale wins, a product's own sale beats one on its group even when the group's was
    // listed earlier.
    std::ranges::stable_partition(sales, &SalesData::IsProductSale);
    for (const auto& sale : sales) {
        if (sale->IsProductSale()) {
            sale->ReplacementProduct = products.GetProduct(sale->ReplacementProductID);
            ApplyIndividualSale(products.GetProduct(sale->ProductID), *sale);
        } else if (const auto group = GameDataManager::Instance().Shop()->GetProductGroup(sale->ProductGroupID)) {
            for (const auto& product : group->Products())
                ApplyIndividualSale(product, *sale);
        }
    }
}

/// False when the promotion does not run.
bool Resolve(const Shared<ScheduledPromotionData>& scheduled, std::vector<Shared<SalesData>>& sales) {
    const auto data = GameDataManager::Instance().Promotions()->GetPromotionData(scheduled->ID);
    if (!data)
        Logger().ErrorFormat("The scheduled promotion {0} has no promotion data.", scheduled->ID);
    // The slot must be initialised before TimeSlot() is read below; a failure here drops the
    // promotion.
    if (!data || !scheduled->InitTimeSlotData())
        return false;
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(scheduled->TimeSlot());
    // An event-based slot may start with this very offer.
    if (!status.Happening && scheduled->TimeSlot()->TimeSlotType == TimeSlotType::Regular)
        return false;
    if (!RequirementsFactory::Validate(data->Requirements, true))
        return false;
    // Done only once the promotion is known to run; ProcessPromotions reads PromotionData as soon
    // as this function returns true.
    scheduled->InitPromotionData(data);
    ResolveProductSales(scheduled, sales, status);
    return true;
}

/// Lists a promoted character or board on the crew screens.
void JoinCrewGroup(const Shared<ProductData>& product, std::string_view groupId, ProductType productType,
                   RewardType itemType) {
    const auto group = GameDataManager::Instance().Shop()->GetProductGroup(groupId);
    // A bundle joins only if it holds an item of the group's type, and is marked with its own
    // origin to tell it from a product promoted by itself.
    if (product->ProductType == productType)
        DataProcessor::AddProductToGroup(product, group, ProductOrigin::Promotion);
    else if (product->ProductType == ProductType::Bundle && product->ContainsItemOfType(itemType))
        DataProcessor::AddProductToGroup(product, group, ProductOrigin::PromotionBundle);
}

void ProcessPromotions() {
    PromotionDataCollection& promotions = *GameDataManager::Instance().Promotions();
    promotions.CollectAllPromotions();
    // Game data with no promotions at all, as when it failed to arrive, leaves the shop and the stored promotions as
    // they are: nothing is resolved, no sale applied, and no player's promotion or purchase count is forgotten.
    if (promotions.AllPromotions.empty())
        return;
    ShopManager::CleanupResolvedPromotions();

    // The shop forgets the last pass's promotions before any is resolved, and learns each of this pass's in turn.
    ShopManager& shop = AppManagers::Shop();
    shop.SetNewProductPromotionMapping({}, {});
    std::vector<Shared<SalesData>> sales;
    for (const auto& scheduled : promotions.AllPromotions) {
        if (!Resolve(scheduled, sales))
            continue;
        shop.ResolvedPromotions.push_back(scheduled);
        for (const auto& product : scheduled->PromotionData->ProductsData) {
            // A product listed by two running promotions ends up with the ID of the later one.
            shop.ProductPromotions[product->Id] = scheduled->ID;
            for (const PromotedGroup& group : PromotedGroups())
                JoinCrewGroup(product, group.GroupId, group.Type, group.ItemType);
        }
    }
    // Waits until the loop has gathered the sales of all promotions, because the order among them
    // decides which one a product gets.
    ProcessShopSales(std::move(sales));
}

} // namespace

void DataProcessor::ProcessPreparedData() {
    // Comes first because the promotions below append products to these groups.
    GameDataManager::Instance().Shop()->CollectGroups();
    // Must precede the promotions: a product that still carries sales info would refuse its new
    // sale.
    GameDataManager::Instance().Products()->CleanSalesInfo();
    RunSteps();
    ProcessPromotions();
}

void DataProcessor::AddStep(IGameDataStep& step) {
    if (std::ranges::none_of(Steps(), [&](const Ref<IGameDataStep>& added) { return added.Get() == &step; }))
        Steps().push_back(&step);
}

void DataProcessor::AddPromotedGroup(const std::string& groupId, ProductType productType, RewardType itemType) {
    if (std::ranges::none_of(PromotedGroups(), [&](const PromotedGroup& added) { return added.GroupId == groupId; }))
        PromotedGroups().push_back({groupId, productType, itemType});
}

void DataProcessor::AddProductToGroup(const Shared<ProductData>& product, const Shared<ProductGroupData>& group,
                                      ProductOrigin origin) {
    // A product that the group already lists keeps its place and its Origin, even if it arrives
    // again with another origin.
    if (!product || !group || group->ContainsProduct(product))
        return;
    group->Products().push_back(product);
    product->Origin = origin;
}

void DataProcessor::ProcessData() {
    ProcessInProgress = true;
    // Clears the flag on each way out, an exception included. It runs after the event below is
    // raised, so listeners still see the pass as in progress.
    const Finally done([] { ProcessInProgress = false; });
    GameDataManager::Instance().DataObject()->RegisterReferences();
    ProcessPreparedData();
    GameDataManager::Instance().OnGameDataProcessed.Raise();
}

VornRandom& DataProcessor::Random() {
    static VornRandom random;
    return random;
}

} // namespace VORN::Tarnox
