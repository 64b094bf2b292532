/*
 * Answers the profile's questions about the hunts by passing each to the manager concerned, and
 * keeps no state of its own.
 */
#include "meta/events/EventsProfileState.h"

#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

std::string EventsProfileState::GetSeasonIdIfExists() {
    SeasonHuntManager& seasonHunt = AppManagers::SeasonHunt();
    // The manager is set up on demand, so the id can be asked for before anything else has
    // initialized it.
    seasonHunt.InitializeIfNotSet(false);
    return seasonHunt.GetSeasonIdIfExists();
}

int EventsProfileState::GetCurrentWordIndex() const {
    return AppManagers::WordHunt().GetCurrentWordIndex();
}

TimeSlotStatus EventsProfileState::GetCharacterHuntTimeStatus() const {
    return CharacterHuntManager::FindCharacterHuntTimeStatus();
}

} // namespace VORN::Tarnox
