#pragma once

#include "ui/navigation/StateInfo.h"

#include <string>

namespace VORN::Tarnox {

/// Opens the world tour; its presence also tells the city loading screen to return there. The store's promotions open
/// it too, so it sits below every feature.
struct WorldTourStateInfo : StateInfo {
    std::string
        AutoSelectChallengeId; ///< The challenge that the caller wants highlighted; the view does not act on it.
};

} // namespace VORN::Tarnox
