/*
 * Finds the first season in the game data whose time slot id equals the one in the current
 * profile.
 */
#include "ui/images/SavedSeason.h"

#include "content/gamedata/GameDataManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/events/HuntData.h"
#include "records/events/SeasonHuntModel.h"

namespace VORN::Tarnox {

const SeasonHuntData* SavedSeason() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const GameDataManager& data = GameDataManager::Instance();
    // An empty saved id leaves early, since it could otherwise match a season that has no id.
    if (!profile || !profile->SeasonHunt || profile->SeasonHunt->CurrentTimeSlotId.empty() || !data.HasDataObject())
        return nullptr;
    const Shared<HuntData> hunts = data.Hunts();
    if (!hunts)
        return nullptr;
    // Null entries in the list are skipped.
    for (const Shared<SeasonHuntData>& season : hunts->SeasonHunts)
        if (season && season->TimeSlotId == profile->SeasonHunt->CurrentTimeSlotId)
            return season.get();
    return nullptr;
}

} // namespace VORN::Tarnox
