#pragma once

#include "core/OrderedMap.h"
#include "records/economy/DynamicProductContent.h"
#include "records/economy/ProductData.h"
#include "records/economy/ResolvedPromotionProduct.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// What a promotion offered to this player and when, so that the choice and its purchase counts survive a restart.
struct ResolvedPromotionInstance {
    /// A dynamic product keeps its price and amount. Of two with one id the first stays.
    void AddProduct(const ProductData& product);
    void AddProduct(const std::string& id, Shared<DynamicProductContent> content = nullptr);
    Shared<ResolvedPromotionProduct> GetProduct(std::string_view id) const { return ProductsOffered.ValueOr(id); }

    DateTime OfferTime;     ///< When it was offered; a later offer in the slot's span keeps it.
    std::string TimeSlotId; ///< The slot it was offered in.
    OrderedMap<std::string, Shared<ResolvedPromotionProduct>> ProductsOffered; ///< By product id.
};

} // namespace VORN::Tarnox
