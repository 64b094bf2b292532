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

/// One promotion being resolved in one pass.
class Resolution {
public:
    Resolution(Shared<ScheduledPromotionData> promotion, std::vector<Shared<SalesData>>& activeSales)
        : _promotion(std::move(promotion)), _data(*_promotion->PromotionData), _activeSales(activeSales),
          _stored(AppManagers::Profiles().Current->Shop->GetResolvedPromotion(_promotion->ID)) {}

    void OfferAll() {
        for (const auto& sale : _data.ProductSales)
            TryAdd(sale);
        if (NeedsInstance() && !IsStoredForThisSlot())
            SaveToProfile();
    }

    /// Each occurrence offers the next sale, and counts its purchases anew; one that the clock comes back to keeps its
    /// count.
    void OfferRecurring(const TimeSlotStatus& status) {
        TryAdd(_data.ProductSales[static_cast<size_t>(status.Occurrence) % _data.ProductSales.size()]);
        const bool isCurrent =
            IsStoredForThisSlot() &&
            (!status.Happening || (_stored->OfferTime >= status.StartTime && _stored->OfferTime < status.EndTime));
        if (!NeedsInstance() || isCurrent)
            return;
        if (status.Happening)
            AppManagers::Profiles().Current->Shop->ResumeResolvedPromotion(*_promotion, AppCore::Time().ClientTime(),
                                                                           status.StartTime, status.EndTime);
        else
            SaveToProfile();
    }

    void OfferRandom() {
        if (_data.PromotionType == PromotionType::RandomNotOwnedNested)
            ImportNestedPromotions();
        if (TryUseResolvedPromotion())
            return;

        const auto candidates =
            _data.PromotionType == PromotionType::RandomNotOnSale ? NotOnSaleCandidates() : NotOwnedCandidates();
        if (const auto sale = DataProcessor::Random().WeightedElement(candidates)) {
            TryAdd(sale);
            SaveToProfile();
        }
    }

private:
    /// Seconds by which a stored offer may lie in the future, as when the clock was corrected.
    static constexpr double MinOfferStartOffset = -60;

    static Shared<ProductData> ProductOf(const SalesData& sale) {
        return GameDataManager::Instance().Products()->GetProduct(sale.ProductID);
    }
    static bool IsWanted(const SalesData& sale) { return ShopManager::HasNotOwnedItems(*ProductOf(sale)); }
    static bool IsNotPromoted(const SalesData& sale) {
        return !ShopManager::AreProductItemsInPromotion(*ProductOf(sale));
    }

    /// Those that match, or all when none does.
    static std::vector<Shared<SalesData>> Prefer(const std::vector<Shared<SalesData>>& sales,
                                                 bool (*matches)(const SalesData&)) {
        const auto preferred = FindAll(sales, matches);
        return preferred.empty() ? sales : preferred;
    }

    static void LogUnknownProduct(const SalesData& sale) {
        AppLegacyLoggers::Instance().Meta.ErrorFormat(
            " Trying to retrieve a ProductData from an unexisting/non-valid productId: {0}", sale.ProductID);
    }

    bool NeedsInstance() const {
        return std::ranges::any_of(_data.ProductSales,
                                   [](const auto& sale) { return sale->PurchaseCap > 0 || sale->ItemAmount > 0; });
    }
    bool IsStoredForThisSlot() const { return _stored && _stored->TimeSlotId == _promotion->TimeSlotId; }
    void SaveToProfile() const {
        AppManagers::Profiles().Current->Shop->ReplaceResolvedPromotion(*_promotion, AppCore::Time().ClientTime());
    }

    void TryAdd(const Shared<SalesData>& sale) {
        if (sale->IsProductSale())
            TryAddProductFromSale(*sale);
        if (sale->IsValidSale() && !Includes(_activeSales, sale)) {
            sale->TimeSlot = _promotion->TimeSlot();
            _activeSales.push_back(sale);
        }
        if (sale->NestedPromotion)
            _data.ImportVisuals(*sale->NestedPromotion);
    }

    void TryAddProductFromSale(const SalesData& sale) {
        auto product = ProductOf(sale);
        if (!product)
            return LogUnknownProduct(sale);
        if (product->IsDynamic) {
            const auto dynamic = New<DynamicProductData>(*product);
            dynamic->Cost = sale.DiscountPrice;
            dynamic->ContainerPromotion = _promotion;
            if (!dynamic->Items.empty())
                dynamic->Items[0]->Value = sale.ItemAmount;
            product = dynamic;
        }
        _data.ProductsData.push_back(product);
    }

    bool TryUseResolvedPromotion() {
        if (!_stored)
            return false;
        for (const auto& [id, product] : _stored->ProductsOffered) {
            if (product && (_previousSale = _data.FindSalesFromResolvedProduct(*product))) {
                _previousWasDynamic = product->IsDynamicProduct();
                break;
            }
        }
        if (!_previousSale)
            return false;
        if (const auto catered = _promotion.As<UserCateredPromotionData>()) {
            const double elapsed = (AppCore::Time().ClientTime() - _stored->OfferTime).TotalSeconds();
            if (elapsed > catered->OfferFrequency || elapsed < MinOfferStartOffset)
                return false;
        }
        TryAdd(_previousSale);
        return true;
    }

    std::vector<Shared<SalesData>> SalesWithProducts() const {
        return FindAll(_data.ProductSales, [&](const SalesData& sale) {
            if (!sale.IsProductSale())
                EngineLog::Error("Empty product id found on sales for " + _data.ID);
            else if (!ProductOf(sale))
                LogUnknownProduct(sale);
            return ProductOf(sale) != nullptr;
        });
    }

    std::vector<Shared<SalesData>> WithoutPrevious(std::vector<Shared<SalesData>> sales) const {
        if (sales.size() > 1 && !_previousWasDynamic)
            std::erase(sales, _previousSale);
        return sales;
    }

    std::vector<Shared<SalesData>> NotOwnedCandidates() const {
        return WithoutPrevious(Prefer(FindAll(SalesWithProducts(), IsWanted), IsNotPromoted));
    }

    std::vector<Shared<SalesData>> NotOnSaleCandidates() const {
        const auto sales = SalesWithProducts();
        const auto candidates = WithoutPrevious(Prefer(FindAll(sales, IsNotPromoted), IsWanted));
        return candidates.empty() ? sales : candidates;
    }

    void ImportNestedPromotions() const {
        for (const auto& sale : _data.ProductSales) {
            const std::string& nestedId = sale->NestedPromotionID;
            if (sale->NestedPromotion)
                continue;
            sale->NestedPromotion = ShopManager::GetPromotionData(nestedId);
            if (nestedId.empty())
                EngineLog::Error("Sales in " + _data.ID +
                                 " should have a importFromPromotionID defined to use a "
                                 "RandomNotOwnedNestedPromotionStrategy type.");
            else if (!sale->NestedPromotion)
                EngineLog::Error("No promotion with id " + nestedId + " found to import for sales in " + _data.ID +
                                 ".");
            else if (sale->NestedPromotion->ProductSales.empty())
                EngineLog::Error("Nested promotion " + nestedId + " has no product sales to import inside " + _data.ID +
                                 ".");
            else
                sale->ProductID = sale->NestedPromotion->ProductSales[0]->ProductID;
        }
    }

    Shared<ScheduledPromotionData> _promotion;
    PromotionData& _data;
    std::vector<Shared<SalesData>>& _activeSales;
    Shared<ResolvedPromotionInstance> _stored;
    Shared<SalesData> _previousSale; ///< What the stored instance offered.
    bool _previousWasDynamic = false;
};

} // namespace

void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion, std::vector<Shared<SalesData>>& activeSales,
                         const TimeSlotStatus& timeSlotStatus) {
    PromotionData& data = *promotion->PromotionData;
    data.ProductsData.clear();
    if (data.ProductSales.empty())
        return;
    Resolution resolution(promotion, activeSales);
    switch (data.PromotionType) {
    case PromotionType::Recurring: resolution.OfferRecurring(timeSlotStatus); break;
    case PromotionType::RandomNotOwned:
    case PromotionType::RandomNotOwnedNested:
    case PromotionType::RandomNotOnSale: resolution.OfferRandom(); break;
    default: resolution.OfferAll();
    }
}

} // namespace VORN::Tarnox
