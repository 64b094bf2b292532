#include "meta/events/season/SeasonHuntManager.h"

#include "content/gamedata/GameDataManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void SeasonHuntManager::Initialize() {
    const auto refresh = [this] { OnSeasonHuntRefreshed.Raise(); };
    AppManagers::Profiles().OnProfileLoaded.Add(this, refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, refresh);
}

} // namespace VORN::Tarnox
