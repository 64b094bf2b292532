#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The cool-down of a promotion's popup.
struct PromotionSeenInfo {
    DateTime NextShowTime; ///< Before this the promotion's popup does not open by itself.
    DateTime RemoveAtTime; ///< From this the entry is forgotten, at the next start.
};

} // namespace VORN::Tarnox
