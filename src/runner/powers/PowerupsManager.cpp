#include "runner/powers/PowerupsManager.h"

#include "app/AppCore.h"
#include "app/AppManagers.h"
#include "profile/ProfileManager.h"
#include "runner/flow/CoreRunnerManager.h"
#include "runner/powers/data/UpgradesModel.h"

namespace VORN::Tarnox {

void PowerupsManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel&) { _isProfileLoaded = true; });
}

void PowerupsManager::Update() {
    if (!_isProfileLoaded || AppManagers::CoreRunner().IsInActiveRun || (_elapsedTime += Time::DeltaTime()) < 1)
        return;
    _elapsedTime = 0;
    AppManagers::Profiles().Current->Upgrades->CheckExpired(AppCore::Time().ClientUnixTime());
}

} // namespace VORN::Tarnox
