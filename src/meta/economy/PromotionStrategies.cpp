/*
 * Works out which sales and products a running promotion shows. `ResolveProductSales` at the end
 * is the entry: it empties the promotion's product list, picks the strategy for its type, gives it
 * the current products and runs it. The strategies add through `TryAdd`, which fills the product
 * list and `activeSales`, and then store the offer in the profile's shop where it has to be
 * remembered. The random strategies read that stored offer first and draw again only when it
 * cannot be reused, so choosing, adding and saving must stay in this order.
 */
#include "meta/economy/PromotionStrategies.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Lists.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/DynamicProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ResolvedPromotionInstance.h"
#include "records/economy/ShopModel.h"
#include "records/economy/UserCateredPromotionData.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

namespace {

// Needs a current profile; the reference is fetched anew at each call, so it follows a change of
// profile.
ShopModel& Shop() {
    return *AppManagers::Profiles().Current->Shop;
}

/// Those that match, or all when none does.
template <class Matches>
std::vector<Shared<SalesData>> Prefer(const std::vector<Shared<SalesData>>& sales, Matches matches) {
    // A wish, not a filter: of A, B and C with only B matching, B alone is left; with no match all
    // three stay. The result is therefore empty only for an empty input.
    auto preferred = FindAll(sales, matches);
    return preferred.empty() ? sales : preferred;
}

void LogUnknownProduct(const SalesData& sale) {
    AppLegacyLoggers::Instance().Meta.ErrorFormat(
        " Trying to retrieve a ProductData from an unexisting/non-valid productId: {0}", sale.ProductID);
}

} // namespace

// The strategies' shared operations.

void AbstractPromotionStrategy::TryAdd(const Shared<SalesData>& sale, const Shared<ScheduledPromotionData>& promotion,
                                       std::vector<Shared<SalesData>>& activeSales) {
    // The two conditions are independent: a sale that fails `IsValidSale`, or is already active,
    // still puts its product in the promotion's list.
    if (sale->IsProductSale())
        TryAddProductFromSale(promotion->PromotionData->ProductsData, *sale, promotion);
    if (sale->IsValidSale() && !Includes(activeSales, sale)) {
        // Only a sale that is new to the list takes this promotion's slot; one already there keeps
        // the slot it has.
        sale->TimeSlot = promotion->TimeSlot();
        activeSales.push_back(sale);
    }
}

bool AbstractPromotionStrategy::IsInstanceActive(const ScheduledPromotionData& promotion,
                                                 const ResolvedPromotionInstance* instance,
                                                 const TimeSlotStatus&) const {
    // No stored instance counts as not active, which is what makes `ShouldSaveToProfile` ask for a
    // first one.
    return instance && instance->TimeSlotId == promotion.TimeSlotId;
}

void AbstractPromotionStrategy::TryAddProductFromSale(std::vector<Shared<ProductData>>& products, const SalesData& sale,
                                                      const Shared<ScheduledPromotionData>& promotion) const {
    Shared<ProductData> product = GetProduct(sale.ProductID);
    if (!product)
        return LogUnknownProduct(sale);
    // A dynamic product gets its price and amount from the sale, so one product can serve sales of
    // different sizes. The values go into a new object, which replaces the collection's product in
    // the list.
    if (product->IsDynamic) {
        const auto dynamic = New<DynamicProductData>(*product);
        dynamic->Cost = sale.DiscountPrice;
        // Ties the copy to the promotion that offers it, which the collection's product could not
        // tell.
        dynamic->ContainerPromotion = promotion;
        if (!dynamic->Items.empty())
            dynamic->Items[0]->Value = sale.ItemAmount;
        product = dynamic;
    }
    products.push_back(product);
}

Shared<ProductData> AbstractPromotionStrategy::GetProduct(std::string_view id) const {
    // Without a collection every id reads as unknown, so callers need to handle only one kind of
    // null.
    return _productDataCollection ? _productDataCollection->GetProduct(id) : nullptr;
}

void AbstractPromotionStrategy::SaveToProfile(const ScheduledPromotionData& promotion) {
    // Replaced whatever its age: a user-catered offer drawn again, sooner than its slot is long, must be kept.
    Shop().ReplaceResolvedPromotion(promotion, AppCore::Time().ClientTime());
}

Shared<ResolvedPromotionInstance>
AbstractPromotionStrategy::GetResolvedPromotionInstance(const ScheduledPromotionData& promotion) {
    return Shop().GetResolvedPromotion(promotion.ID);
}

bool AbstractPromotionStrategy::ShouldSaveToProfile(const ScheduledPromotionData& promotion,
                                                    const TimeSlotStatus& timeSlotStatus) const {
    // One sale is enough: a cap of 3, or an amount of 500, calls for an instance, while a
    // promotion whose sales all have 0 for both stores nothing.
    const bool needsInstance = std::ranges::any_of(promotion.PromotionData->ProductSales, [](const auto& sale) {
        return sale->PurchaseCap > 0 || sale->ItemAmount > 0;
    });
    // An instance that is still active is left alone, since replacing it would start its purchase
    // counts again on every pass.
    return needsInstance && !IsInstanceActive(promotion, GetResolvedPromotionInstance(promotion).get(), timeSlotStatus);
}

// Default and recurring.

void DefaultPromotionStrategy::ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                                                   std::vector<Shared<SalesData>>& activeSales,
                                                   const TimeSlotStatus& timeSlotStatus) {
    for (const auto& sale : promotion->PromotionData->ProductSales)
        TryAdd(sale, promotion, activeSales);
    // Saved after the loop, when the product list holds everything that the promotion offers.
    if (ShouldSaveToProfile(*promotion, timeSlotStatus))
        SaveToProfile(*promotion);
}

void RecurringPromotionStrategy::ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                                                     std::vector<Shared<SalesData>>& activeSales,
                                                     const TimeSlotStatus& timeSlotStatus) {
    const auto& sales = promotion->PromotionData->ProductSales;
    // The occurrence wraps around the sales: with 3 sales, occurrence 7 gives 7 % 3 = 1, the
    // second one. The list must not be empty, which the free `ResolveProductSales` checks before
    // it calls a strategy.
    TryAdd(sales[static_cast<size_t>(timeSlotStatus.Occurrence) % sales.size()], promotion, activeSales);
    if (ShouldSaveToProfile(*promotion, timeSlotStatus))
        SaveToProfile(*promotion);
}

bool RecurringPromotionStrategy::IsInstanceActive(const ScheduledPromotionData& promotion,
                                                  const ResolvedPromotionInstance* instance,
                                                  const TimeSlotStatus& timeSlotStatus) const {
    // The slot id stays the same over all occurrences, so the offer's time has to tell them apart.
    // The start counts and the end does not: for an occurrence from 100 to 200, an offer made at
    // 100 or 199 belongs to it, and one made at 200 does not. When nothing is happening there is
    // no such span to test.
    return AbstractPromotionStrategy::IsInstanceActive(promotion, instance, timeSlotStatus) &&
           (!timeSlotStatus.Happening ||
            (instance->OfferTime >= timeSlotStatus.StartTime && instance->OfferTime < timeSlotStatus.EndTime));
}

// The random ones.

void BaseRandomPromotionStrategy::ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                                                      std::vector<Shared<SalesData>>& activeSales,
                                                      const TimeSlotStatus&) {
    // Filled even when the stored offer has run out, so that the new draw can avoid repeating it.
    PreviousOffer previous;
    if (!TryUseResolvedPromotion(promotion, activeSales, previous))
        ChooseRandomProduct(promotion, activeSales, previous);
}

bool BaseRandomPromotionStrategy::TryUseResolvedPromotion(const Shared<ScheduledPromotionData>& promotion,
                                                          std::vector<Shared<SalesData>>& activeSales,
                                                          PreviousOffer& previous) {
    const Shared<ResolvedPromotionInstance> stored = GetResolvedPromotionInstance(*promotion);
    if (!stored)
        return false;
    // Takes the first offered product that still matches one of the promotion's sales. When the
    // sales have changed and none matches, `previous` stays empty and a new sale is drawn.
    for (const auto& [id, product] : stored->ProductsOffered) {
        if (product && (previous.Sale = promotion->PromotionData->FindSalesFromResolvedProduct(*product))) {
            previous.IsDynamic = product->IsDynamicProduct();
            break;
        }
    }
    if (!previous.Sale)
        return false;
    // Only a user-catered promotion lets its offer run out here. With a frequency of 3600, an
    // offer 3600 seconds old is still used and one 3601 seconds old is not; one dated 60 seconds
    // ahead is used, one 61 ahead is not.
    if (const auto* catered = dynamic_cast<const UserCateredPromotionData*>(promotion.get())) {
        const double elapsed = (AppCore::Time().ClientTime() - stored->OfferTime).TotalSeconds();
        if (elapsed > catered->OfferFrequency || elapsed < MIN_OFFER_START_OFFSET)
            return false;
    }
    // Added again without saving, so the stored offer keeps its time and its purchase counts.
    TryAdd(previous.Sale, promotion, activeSales);
    return true;
}

Shared<SalesData> BaseRandomPromotionStrategy::ChooseRandomSale(const std::vector<Shared<SalesData>>& sales) const {
    return _vornRandom.WeightedElement(sales);
}

void BaseRandomPromotionStrategy::OfferDrawnSale(const Shared<SalesData>& sale,
                                                 const Shared<ScheduledPromotionData>& promotion,
                                                 std::vector<Shared<SalesData>>& activeSales) {
    if (!sale)
        return;
    // Adding comes first because it fills the product list of the promotion that is then passed on
    // to be stored.
    TryAdd(sale, promotion, activeSales);
    SaveToProfile(*promotion);
}

std::vector<Shared<SalesData>> BaseRandomPromotionStrategy::SalesWithProducts(const PromotionData& data) const {
    return FindAll(data.ProductSales, [&](const SalesData& sale) {
        // A sale without a product id gets this message only, not the unknown-product one as well.
        if (!sale.IsProductSale())
            EngineLog::Error("Empty product id found on sales for " + data.ID);
        else if (!GetProduct(sale.ProductID))
            LogUnknownProduct(sale);
        return GetProduct(sale.ProductID) != nullptr;
    });
}

// Here and in `IsNotPromoted` the product is dereferenced unchecked, so the sale must come from
// `SalesWithProducts`.
bool BaseRandomPromotionStrategy::IsWanted(const SalesData& sale) const {
    return ShopManager::HasNotOwnedItems(*GetProduct(sale.ProductID));
}

bool BaseRandomPromotionStrategy::IsNotPromoted(const SalesData& sale) const {
    return !ShopManager::AreProductItemsInPromotion(*GetProduct(sale.ProductID));
}

std::vector<Shared<SalesData>> BaseRandomPromotionStrategy::WithoutPrevious(std::vector<Shared<SalesData>> sales,
                                                                            const PreviousOffer& previous) {
    // With A and B left and A offered last, only B remains; A alone stays, so that there is
    // something to draw. A dynamic product's sale may be drawn twice running.
    if (sales.size() > 1 && !previous.IsDynamic)
        std::erase(sales, previous.Sale);
    return sales;
}

void RandomNotOnSalePromotionStrategy::ChooseRandomProduct(const Shared<ScheduledPromotionData>& promotion,
                                                           std::vector<Shared<SalesData>>& activeSales,
                                                           const PreviousOffer& previous) {
    // Being free of other promotions is the filter here and being wanted only a preference. The
    // previous sale is dropped last: if A and B are both free but only A is wanted, the preference
    // leaves A alone, and A is offered again even if it was the last one.
    const auto sales = SalesWithProducts(*promotion->PromotionData);
    auto candidates =
        WithoutPrevious(Prefer(FindAll(sales, [this](const SalesData& sale) { return IsNotPromoted(sale); }),
                               [this](const SalesData& sale) { return IsWanted(sale); }),
                        previous);
    // None has a product that no other promotion shows: any of its sales, also one of a whole group.
    if (candidates.empty())
        candidates = promotion->PromotionData->ProductSales;
    // The fallback list has not been through `SalesWithProducts`, so the drawn sale may have no
    // known product; `TryAdd` copes with that by logging it or skipping the product.
    OfferDrawnSale(ChooseRandomSale(candidates), promotion, activeSales);
}

void RandomNotOwnedPromotionStrategy::ChooseRandomProduct(const Shared<ScheduledPromotionData>& promotion,
                                                          std::vector<Shared<SalesData>>& activeSales,
                                                          const PreviousOffer& previous) {
    // The reverse of the strategy above: being wanted is the filter and being free of other
    // promotions the preference. There is no fallback, so when the player owns everything the list
    // is empty, no sale is drawn and nothing is stored.
    const auto candidates = WithoutPrevious(Prefer(FindAll(SalesWithProducts(*promotion->PromotionData),
                                                           [this](const SalesData& sale) { return IsWanted(sale); }),
                                                   [this](const SalesData& sale) { return IsNotPromoted(sale); }),
                                            previous);
    OfferDrawnSale(ChooseRandomSale(candidates), promotion, activeSales);
}

void RandomNotOwnedNestedPromotionStrategy::ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                                                                std::vector<Shared<SalesData>>& activeSales,
                                                                const TimeSlotStatus& timeSlotStatus) {
    // Must run first: it sets the product ids by which the base class looks up products for the
    // draw.
    ImportNestedPromotions(*promotion->PromotionData);
    RandomNotOwnedPromotionStrategy::ResolveProductSales(promotion, activeSales, timeSlotStatus);
}

void RandomNotOwnedNestedPromotionStrategy::TryAdd(const Shared<SalesData>& sale,
                                                   const Shared<ScheduledPromotionData>& promotion,
                                                   std::vector<Shared<SalesData>>& activeSales) {
    // The base class calls this virtual method both for a reused offer and for a new draw, so the
    // look is imported in either case.
    RandomNotOwnedPromotionStrategy::TryAdd(sale, promotion, activeSales);
    if (sale->NestedPromotion)
        promotion->PromotionData->ImportVisuals(*sale->NestedPromotion);
}

void RandomNotOwnedNestedPromotionStrategy::ImportNestedPromotions(const PromotionData& data) {
    for (const auto& sale : data.ProductSales) {
        const std::string& nestedId = sale->NestedPromotionID;
        // A sale that is already linked is not looked up again; one whose promotion was not found
        // is tried, and logged, at each pass.
        if (sale->NestedPromotion)
            continue;
        sale->NestedPromotion = ShopManager::GetPromotionData(nestedId);
        if (nestedId.empty())
            EngineLog::Error("Sales in " + data.ID +
                             " should have a importFromPromotionID defined to use a "
                             "RandomNotOwnedNestedPromotionStrategy type.");
        else if (!sale->NestedPromotion)
            EngineLog::Error("No promotion with id " + nestedId + " found to import for sales in " + data.ID + ".");
        else if (sale->NestedPromotion->ProductSales.empty())
            EngineLog::Error("Nested promotion " + nestedId + " has no product sales to import inside " + data.ID +
                             ".");
        else
            sale->ProductID = sale->NestedPromotion->ProductSales[0]->ProductID;
    }
}

// One object of each, for every pass.

AbstractPromotionStrategy& DataProcessor::GetStrategy(PromotionType type) {
    // Built at the first call and kept from then on, so the returned reference stays valid between
    // passes. The three random strategies draw from the same generator.
    static DefaultPromotionStrategy defaultStrategy;
    static RecurringPromotionStrategy recurring;
    static RandomNotOwnedPromotionStrategy notOwned(DataProcessor::Random());
    static RandomNotOwnedNestedPromotionStrategy notOwnedNested(DataProcessor::Random());
    static RandomNotOnSalePromotionStrategy notOnSale(DataProcessor::Random());
    switch (type) {
    case PromotionType::Recurring: return recurring;
    case PromotionType::RandomNotOwned: return notOwned;
    case PromotionType::RandomNotOwnedNested: return notOwnedNested;
    case PromotionType::RandomNotOnSale: return notOnSale;
    // Any type without a case of its own offers all its sales.
    default: return defaultStrategy;
    }
}

void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion, std::vector<Shared<SalesData>>& activeSales,
                         const TimeSlotStatus& timeSlotStatus) {
    PromotionData& data = *promotion->PromotionData;
    // `TryAdd` only appends, so without this a second pass would list each product twice. It comes
    // before the early return so that a promotion left without sales shows no old products.
    data.ProductsData.clear();
    if (data.ProductSales.empty())
        return;
    AbstractPromotionStrategy& strategy = DataProcessor::GetStrategy(data.PromotionType);
    // The strategy objects are shared and keep the collection they were last given, so it is set
    // before each run.
    strategy.SetProductCollection(GameDataManager::Instance().Products());
    strategy.ResolveProductSales(promotion, activeSales, timeSlotStatus);
}

} // namespace VORN::Tarnox
