/*
 * Tells whether an offered product came from a given sale line, and maps its fields to their
 * stored names.
 */
#include "records/economy/ResolvedPromotionProduct.h"

#include "core/Reflect.h"
#include "records/economy/SalesData.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool ResolvedPromotionProduct::MatchesSale(const SalesData& sale) const {
    // Null content means a fixed product, for which the id decides alone; the test also guards the
    // dereference.
    return sale.ProductID == Id && (!ProductContent || ProductContent->MatchesContent(sale));
}

VORN_REFLECT(ResolvedPromotionProduct) {
    FIELD(Id, SerializedAs("id"));
    FIELD(PurchaseCount, SerializedAs("purchaseCount"));
    FIELD(ProductContent, SerializedAs("productContent"));
}

} // namespace VORN::Tarnox
