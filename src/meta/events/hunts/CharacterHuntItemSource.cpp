/*
 * Answers by asking the manager's current word, so the result changes as names are completed or
 * skipped.
 */
#include "meta/events/hunts/CharacterHuntItemSource.h"

#include "meta/events/hunts/CharacterHuntManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

bool CharacterHuntItemSource::IsHuntCharacter(std::string_view characterId) const {
    return AppManagers::CharacterHunt().IsCurrentHuntCharacter(characterId);
}

} // namespace VORN::Tarnox
