/*
 * Checks the profile's upgrades for expiry about once a second, between runs and after a profile
 * has loaded.
 */
#include "runner/powers/PowerupsManager.h"

#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void PowerupsManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel&) { _isProfileLoaded = true; });
}

void PowerupsManager::Update() {
    // Time is added last, so it doesn't build up during a run. The excess is dropped: 0.9 plus 0.2
    // checks, then restarts at 0.
    if (!_isProfileLoaded || AppManagers::CoreRunner().IsInActiveRun || (_elapsedTime += Time::DeltaTime()) < 1)
        return;
    _elapsedTime = 0;
    AppManagers::Profiles().Current->Upgrades->CheckExpired(AppCore::Time().ClientUnixTime());
}

} // namespace VORN::Tarnox
