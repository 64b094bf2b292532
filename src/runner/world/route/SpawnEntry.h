#pragma once

#include "runner/world/route/Scheduler.h"

namespace VORN::Tarnox {

struct SpawnEntry {
    Ref<SectionConfig> Section;
    int Weight = 0;
    float MinimumZ = 0; ///< Both bounds are excluded; 0 is none.
    float MaximumZ = 0;
    float RequestedZ = 0;
};

} // namespace VORN::Tarnox
