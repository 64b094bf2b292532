#pragma once

#include "records/events/CharacterHuntData.h"
#include "records/events/SeasonHuntConfigurationData.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/WordHuntData.h"

#include <vector>

namespace VORN::Tarnox {

/// The game-data section "hunts".
struct HuntData {
    Shared<WordHuntData> WordHunt;                               ///< Required.
    Shared<CharacterHuntData> CharacterHunt;                     ///< Required.
    Shared<SeasonHuntConfigurationData> SeasonHuntConfiguration; ///< Null without seasons: no skips, no exchange.
    /// Required; in the order in which they are searched; a damaged one is skipped, logged, and the rest play.
    std::vector<Shared<SeasonHuntData>> SeasonHunts;
};

} // namespace VORN::Tarnox
