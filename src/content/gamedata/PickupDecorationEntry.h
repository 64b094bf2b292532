#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct TimeSlotData;

/// Dresses up a pickup while a time slot is happening.
struct PickupDecorationEntry {
    std::string PickupId;
    std::string TimeSlotId;
    float ActivationChance = 0; ///< From 0 to 1.

    Shared<TimeSlotData> TimeSlot() const;
};

} // namespace VORN::Tarnox
