#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// How often a cross promotion has paid.
struct PromoRewardGivenInfo {
    int TimesGiven = 0;
    DateTime RemoveAtTime; ///< When the record is dropped; a past time drops it at the next start.
};

} // namespace VORN::Tarnox
