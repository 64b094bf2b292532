/*
 * Registers the names of the discount types, which must match the enumerators.
 */
#include "records/economy/ProductSalesInfo.h"

namespace VORN::Tarnox {

VORN_ENUM(DiscountType, NoDiscount, DiscountPercentage, DiscountPrice);

} // namespace VORN::Tarnox
