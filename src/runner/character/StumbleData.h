/*
 * Describes a stumble by its type and by where the runner was hit, as one value.
 */
#pragma once

#include "runner/world/CollisionEventData.h"

namespace VORN::Tarnox {

enum class StumbleType { Normal, Minor, Boundary };

struct StumbleData {
    Tarnox::StumbleType StumbleType = Tarnox::StumbleType::Normal;
    VerticalImpactType VerticalHit = VerticalImpactType::Head;
    HorizontalImpactType HorizontalHit = HorizontalImpactType::Left;
};

} // namespace VORN::Tarnox
