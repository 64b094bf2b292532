/*
 * Looks up one of four power config sets, either by powerup id or at the level held in the current
 * profile.
 */
#include "runner/powers/UpgradeSystem.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/powers/UpgradesModel.h"
#include "runner/powers/PowerupUpgradeSet.h"

namespace VORN::Tarnox {

// The level is read on each call, so a later call follows a level that has since changed. A
// current profile must be loaded.
Ref<PowerConfig> UpgradeSystem::AtOwnedLevel(const PowerupUpgradeSet& set) {
    return set.PowerConfigSet->GetPowerAtLevel(
        AppManagers::Profiles().Current->Upgrades->GetPowerupLevel(set.PowerupId));
}

Ref<PowerConfigSet> UpgradeSystem::GetPowerConfigSet(std::string_view powerupId) const {
    for (const auto* set :
         {&_jetpackUpgradeSet, &_superSneakersUpgradeSet, &_magnetUpgradeSet, &_doubleScoreUpgradeSet}) {
        if (set->PowerupId == powerupId)
            return set->PowerConfigSet;
    }
    return nullptr;
}
VORN_REFLECT(UpgradeSystem, AssetSystem) {
    FIELDS(_jetpackUpgradeSet, _superSneakersUpgradeSet, _magnetUpgradeSet, _doubleScoreUpgradeSet);
}

} // namespace VORN::Tarnox
