#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct PopupPromotionDisplayData;
struct ScheduledPromotionData;

/// What a promotion popup shows: the scheduled promotion, linked to its data, and its popup display.
struct ProductPromotionStateInfo : StateInfo {
    Shared<Tarnox::ScheduledPromotionData> ScheduledPromotionData;
    Shared<PopupPromotionDisplayData> PromotionDisplayData;
};

} // namespace VORN::Tarnox
