#pragma once

namespace VORN::Tarnox {

class SeasonHuntData;

/// The season of the player's saved progress in the installed game data; null when there is none.
const SeasonHuntData* SavedSeason();

} // namespace VORN::Tarnox
