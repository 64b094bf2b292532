#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class ChallengeRequirements;
class ChallengeData;
struct ChallengeUIData;

// TODO(challenges): the screens that take these payloads.

struct ChallengePopupStateInfo : StateInfo {
    std::string ChallengeId;
    std::string PreviousViewId;
};

struct ChallengeStateInfo : StateInfo {
    std::string ChallengeId;
    std::string RelatedChallengeId;
};

struct WorldTourStateInfo : StateInfo {};

struct GetResultStateInfo : StateInfo {
    std::string BracketId; // TODO(top-run): the whole result.
};

struct TravelingStateInfo : StateInfo {
    bool IsReturning() const { return !TargetChallenge; }
    // TODO(challenges): the current challenge, when there is no target.
    Shared<ChallengeData> GetTargetChallengeOrDefault() const { return TargetChallenge; }

    Shared<ChallengeData> TargetChallenge;
    std::string TargetCityId;
    Shared<StateInfo> Origin; ///< Of the screen that sent the player.
    Delegate<> OnLoadCitySuccess;
};

struct SelectCrewStateInfo : StateInfo {
    std::vector<std::string> Characters; ///< The required characters, in the challenge's order.
    std::vector<std::string> Boards;     ///< The required boards; shown only when no character is required.
    Delegate<> HandleTravel;             ///< What "Play" does once the item is selected.
    std::string ChallengeId;
    Shared<ChallengeRequirements> Requirements; ///< Names the characters and boards to choose from.
    Shared<ChallengeUIData> UIData;             ///< May be null.
};

} // namespace VORN::Tarnox
