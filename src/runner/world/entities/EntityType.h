#pragma once

#include "foundation/common/KeyAsset.h"

namespace VORN::Tarnox {

enum class ImpactType {
    Regular, ///< Kills head-on; a clipped corner bounces the runner back.
    Soft,    ///< Only ever makes the runner stumble.
    Hard,    ///< Kills head-on, and never bounces.
};

/// A kind of thing that the runner meets on the route.
class EntityType final : public KeyAsset {
public:
    Tarnox::ImpactType ImpactType = Tarnox::ImpactType::Regular;
    bool ShouldClearOnRevive = false;
};

} // namespace VORN::Tarnox
