#pragma once

#include "records/economy/PromotionData.h"
#include "records/economy/SalesData.h"
#include "records/economy/ScheduledPromotionData.h"

#include <string_view>
#include <vector>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

struct ProductDataCollection;
struct ResolvedPromotionInstance;

/// Decides which of its sales a running promotion offers now. One object of each kind serves every game-data pass
/// (`StrategyFor`), and keeps nothing between calls but the pass's products; main thread only.
class IPromotionResolutionStrategy {
public:
    virtual ~IPromotionResolutionStrategy() = default;

    /// Fills the promotion's product list, adds the chosen sales to `activeSales`, and stores in the profile what
    /// must survive a restart. The promotion must be linked to its data, and its product list be empty.
    virtual void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                                     std::vector<Shared<SalesData>>& activeSales,
                                     const TimeSlotStatus& timeSlotStatus) = 0;
};

/// What every strategy shares: adding a sale's product, and the profile's record of what a promotion offered.
class AbstractPromotionStrategy : public IPromotionResolutionStrategy {
public:
    /// The products of the pass that is starting.
    void SetProductCollection(Shared<ProductDataCollection> products) { _productDataCollection = std::move(products); }

protected:
    /// Adds the sale's product to the promotion's list and the sale, once, to `activeSales`.
    virtual void TryAdd(const Shared<SalesData>& sale, const Shared<ScheduledPromotionData>& promotion,
                        std::vector<Shared<SalesData>>& activeSales);
    /// Whether the stored instance is this slot's.
    virtual bool IsInstanceActive(const ScheduledPromotionData& promotion, const ResolvedPromotionInstance* instance,
                                  const TimeSlotStatus& timeSlotStatus) const;

    /// A dynamic product joins as a copy priced and sized by the sale.
    void TryAddProductFromSale(std::vector<Shared<ProductData>>& products, const SalesData& sale,
                               const Shared<ScheduledPromotionData>& promotion) const;
    Shared<ProductData> GetProduct(std::string_view id) const;
    /// What the promotion offers now becomes its instance, whose purchase counts start again.
    static void SaveToProfile(const ScheduledPromotionData& promotion);
    static Shared<ResolvedPromotionInstance> GetResolvedPromotionInstance(const ScheduledPromotionData& promotion);
    /// A sale that caps purchases or sizes its product needs an instance, unless this slot's is stored.
    bool ShouldSaveToProfile(const ScheduledPromotionData& promotion, const TimeSlotStatus& timeSlotStatus) const;

private:
    Shared<ProductDataCollection> _productDataCollection;
};

/// Offers every sale.
class DefaultPromotionStrategy final : public AbstractPromotionStrategy {
public:
    void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales,
                             const TimeSlotStatus& timeSlotStatus) override;
};

/// Offers the next sale at each occurrence of a repeating slot, each occurrence counting its purchases anew.
class RecurringPromotionStrategy final : public AbstractPromotionStrategy {
public:
    void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales,
                             const TimeSlotStatus& timeSlotStatus) override;

protected:
    /// Also that it was offered in this occurrence; between occurrences, any of the slot's.
    bool IsInstanceActive(const ScheduledPromotionData& promotion, const ResolvedPromotionInstance* instance,
                          const TimeSlotStatus& timeSlotStatus) const override;
};

/// Offers one sale drawn at random, and keeps it while the stored offer lasts.
class BaseRandomPromotionStrategy : public AbstractPromotionStrategy {
public:
    /// `random` must outlive the strategy.
    explicit BaseRandomPromotionStrategy(VornRandom& random) : _vornRandom(random) {}

    void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales,
                             const TimeSlotStatus& timeSlotStatus) override;

protected:
    /// What the stored instance offered: the sale it matches, and whether its product was made for the sale.
    struct PreviousOffer {
        Shared<SalesData> Sale;
        bool IsDynamic = false;
    };

    /// Seconds by which a stored offer may lie in the future, as when the clock was corrected.
    static constexpr double MIN_OFFER_START_OFFSET = -60;

    virtual void ChooseRandomProduct(const Shared<ScheduledPromotionData>& promotion,
                                     std::vector<Shared<SalesData>>& activeSales, const PreviousOffer& previous) = 0;

    /// None for an empty list.
    Shared<SalesData> ChooseRandomSale(const std::vector<Shared<SalesData>>& sales) const;
    /// Offers the sale drawn, and stores the offer; nothing when none was drawn.
    void OfferDrawnSale(const Shared<SalesData>& sale, const Shared<ScheduledPromotionData>& promotion,
                        std::vector<Shared<SalesData>>& activeSales);
    /// The sales with a product; each without one is logged.
    std::vector<Shared<SalesData>> SalesWithProducts(const PromotionData& data) const;
    bool IsWanted(const SalesData& sale) const;
    bool IsNotPromoted(const SalesData& sale) const;
    /// Drawing again offers something else, unless nothing else is left or the last offer was made for its sale.
    static std::vector<Shared<SalesData>> WithoutPrevious(std::vector<Shared<SalesData>> sales,
                                                          const PreviousOffer& previous);

private:
    /// Offers the stored instance's sale again while its offer lasts; `previous` is what it offered, if anything.
    bool TryUseResolvedPromotion(const Shared<ScheduledPromotionData>& promotion,
                                 std::vector<Shared<SalesData>>& activeSales, PreviousOffer& previous);

    VornRandom& _vornRandom;
};

/// Draws among the sales that are not promoted elsewhere, preferring what the player lacks; any sale when none is.
class RandomNotOnSalePromotionStrategy final : public BaseRandomPromotionStrategy {
public:
    using BaseRandomPromotionStrategy::BaseRandomPromotionStrategy;

protected:
    void ChooseRandomProduct(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales, const PreviousOffer& previous) override;
};

/// Draws among the sales whose products the player lacks, preferring those not promoted elsewhere; nothing when all
/// is owned.
class RandomNotOwnedPromotionStrategy : public BaseRandomPromotionStrategy {
public:
    using BaseRandomPromotionStrategy::BaseRandomPromotionStrategy;

protected:
    void ChooseRandomProduct(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales, const PreviousOffer& previous) override;
};

/// Draws as `RandomNotOwnedPromotionStrategy` among sales that each import the first product of another promotion,
/// and takes that promotion's look with the sale.
class RandomNotOwnedNestedPromotionStrategy final : public RandomNotOwnedPromotionStrategy {
public:
    using RandomNotOwnedPromotionStrategy::RandomNotOwnedPromotionStrategy;

    void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion,
                             std::vector<Shared<SalesData>>& activeSales,
                             const TimeSlotStatus& timeSlotStatus) override;

protected:
    void TryAdd(const Shared<SalesData>& sale, const Shared<ScheduledPromotionData>& promotion,
                std::vector<Shared<SalesData>>& activeSales) override;

private:
    static void ImportNestedPromotions(const PromotionData& data);
};

/// Resolves a running promotion by the strategy of its type, with the installed products.
void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion, std::vector<Shared<SalesData>>& activeSales,
                         const TimeSlotStatus& timeSlotStatus);

} // namespace VORN::Tarnox
