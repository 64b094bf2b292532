#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

#include <string>

namespace VORN::Tarnox {

class ChallengeInstanceData;

/// On the way to a challenge's city, or back from one.
struct TravelingStateInfo : StateInfo {
    bool IsReturning() const { return !TargetChallenge; }
    /// The target, else the challenge being played; null for neither.
    Shared<ChallengeInstanceData> GetTargetChallengeOrDefault() const;

    Shared<ChallengeInstanceData> TargetChallenge; ///< Null on the way back.
    std::string TargetCityID;
    Shared<StateInfo> Origin; ///< Of the screen that sent the player.
    Delegate<> OnLoadCitySuccess;
    Delegate<> OnLoadCityFailure; ///< Another city, or none, came instead; the loading screen has closed.
};

} // namespace VORN::Tarnox
