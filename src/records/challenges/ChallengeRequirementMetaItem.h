#pragma once

#include "records/economy/Currency.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What a challenge says about one character or board that it requires.
struct ChallengeRequirementMetaItem {
    int Index = 0;     ///< Its place in the "items" list.
    std::string ID;    ///< "id": the character or board id, matched exactly; an item with another id is not described.
    int LimitRuns = 0; ///< "limitRuns": nothing reads it yet.
    bool Tryable = false; ///< "tryable": the player may run with it without owning it.
    int Cooldown = 0;     ///< "cooldown": seconds that it rests after a run; 0 or less for no rest.
    /// "skipCostKeys": the prices in keys of successive skips of that rest, the last repeating; empty for none.
    std::vector<int> SkipCostKeys;
    /// "alternativeSkipCost": currencies, of which only the first is used; empty gives an empty currency.
    std::vector<Shared<Currency>> AlternativeSkipCost;
};

} // namespace VORN::Tarnox
