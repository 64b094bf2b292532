#pragma once

#include "profile/imports/ProfileLegacyDataConsent.h"
#include "profile/imports/ProfileLegacyState.h"
#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

// The single file in which earlier releases kept the whole profile. It is only read, and only what is imported is
// named.

namespace VORN::Tarnox {

struct ProfileLegacy {
    Shared<ProfileLegacyState> LegacyProfile;
    Shared<ProfileLegacyDataConsent> DataConsent;
    std::string Region;
    bool MusicEnabled = true;
    bool SoundEffectsEnabled = true;
    bool RemindersEnabled = true;
    bool TopRunFriendsVisible = true;
    std::string NewFeaturedCityPopupShownForID;
    std::string SavedRemoteHash;
};

} // namespace VORN::Tarnox
