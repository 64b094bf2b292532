#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct TimeSlotData;

/// Features a city during a time slot.
struct FeatureCityData {
    Shared<TimeSlotData> TimeSlot() const;

    /// Required. A city's ID, in any letter case; an unknown or inactive one features none.
    std::string FeaturedCityID;
    std::string TimeSlotId; ///< Required. A time slot id; an unknown one never happens.
};

} // namespace VORN::Tarnox
