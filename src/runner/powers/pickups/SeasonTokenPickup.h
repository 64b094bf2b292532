#pragma once

#include "runner/powers/pickups/Pickup.h"

namespace VORN::Tarnox {

/// The running season's token: collecting it raises the season-token channel, which the season's manager counts. The
/// world spawns it only while the season lets tokens spawn.
class SeasonTokenPickup final : public Pickup {
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
