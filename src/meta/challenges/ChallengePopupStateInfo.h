#pragma once

#include "ui/navigation/StateInfo.h"
#include <string>

namespace VORN::Tarnox {

class ChallengeInstanceData;

/// Opens the challenge-started or challenge-completed popup on one challenge.
struct ChallengePopupStateInfo : StateInfo {
    /// The player's instance of `ChallengeId`; null when they hold none.
    Shared<ChallengeInstanceData> Challenge() const;

    std::string ChallengeId;
    std::string PreviousViewId; ///< "ui_end_run_view" from the end screen, else empty.
};

} // namespace VORN::Tarnox
