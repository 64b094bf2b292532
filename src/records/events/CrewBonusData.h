#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/events/CrewBonusEntryData.h"

#include <vector>

namespace VORN::Tarnox {

/// What owning an item adds to the score multiplier during the season.
struct CrewBonusData {
    /// The first entry for that character in that outfit; null without one.
    const CrewBonusEntryData* BonusEntryForCharacter(const CharacterOutfitIdentifier& id) const;
    /// The first entry for that board with that upgrade; null without one.
    const CrewBonusEntryData* BonusEntryForBoard(const BoardUpgradeIdentifier& id) const;

    std::vector<CrewBonusEntryData> CharacterCrew; ///< Each owned entry counts, an item listed twice twice.
    std::vector<CrewBonusEntryData> BoardCrew;     ///< Each owned entry counts, an item listed twice twice.
};

} // namespace VORN::Tarnox
