#pragma once

#include "app/AppManagers.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "services/analytics/data/DataConsentModel.h"

namespace VORN::Tarnox {

/// Looks after the player's age and consent. Owned by `AppManagers`.
// TODO(privacy): consent, and the requests for the player's data.
class DataProtectionManager : public Trackable {
public:
    void Initialize() {}
    bool IsOfSafeAge() const {
        const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
        return profile && profile->DataConsent && profile->DataConsent->GetAge() > 15;
    }
};

} // namespace VORN::Tarnox
