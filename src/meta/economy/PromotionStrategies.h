#pragma once

#include "records/economy/PromotionData.h"
#include "records/economy/SalesData.h"
#include "records/economy/ScheduledPromotionData.h"

namespace VORN::Tarnox {

/// Decides which of its sales a running promotion offers now, by the strategy of its type. Fills the promotion's
/// product list, adds the chosen sales to `activeSales`, and stores in the profile what must survive a restart.
/// The promotion must be linked to its data.
void ResolveProductSales(const Shared<ScheduledPromotionData>& promotion, std::vector<Shared<SalesData>>& activeSales,
                         const TimeSlotStatus& timeSlotStatus);

} // namespace VORN::Tarnox
