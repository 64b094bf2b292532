#pragma once

#include "meta/crew/ItemSources.h"

namespace VORN::Tarnox {

/// The crew's view of the store's promotions.
class StorePromotionSource final : public PromotionItemSource {
public:
    Delegate<> OpenPromotion(const Shared<ScheduledPromotionData>& promotion) const override;
};

} // namespace VORN::Tarnox
