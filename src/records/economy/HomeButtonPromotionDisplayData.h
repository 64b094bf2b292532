/*
 * Declares the promotion display that reports itself as the home button kind, so code holding the
 * base type can tell it apart.
 */
#pragma once

#include "records/economy/BasePromotionDisplayData.h"

namespace VORN::Tarnox {

struct HomeButtonPromotionDisplayData : BasePromotionDisplayData {
    // The return type is qualified because the method's own name hides the enum inside the struct.
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::HomeButton; }

    bool ShowTimer = false; ///< Shows the time left.
};

} // namespace VORN::Tarnox
