#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class ChallengeRequirements;
struct ChallengeUIData;

struct SelectCrewStateInfo : StateInfo {
    std::vector<std::string> Characters; ///< The required characters, in the challenge's order.
    std::vector<std::string> Boards;     ///< The required boards; shown only when no character is required.
    Delegate<> HandleTravel;             ///< What "Play" does once the item is selected.
    std::string ChallengeId;
    Shared<ChallengeRequirements> Requirements; ///< Names the characters and boards to choose from.
    Shared<ChallengeUIData> UIData;             ///< May be null.
};

} // namespace VORN::Tarnox
