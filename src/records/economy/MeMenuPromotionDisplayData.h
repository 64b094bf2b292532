/*
 * Declares the promotion display that reports the MeMenu kind and carries only the base's data.
 */
#pragma once

#include "records/economy/BasePromotionDisplayData.h"

namespace VORN::Tarnox {

struct MeMenuPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::MeMenu; }
};

} // namespace VORN::Tarnox
