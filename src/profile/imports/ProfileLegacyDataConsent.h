#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyDataConsent {
    int BirthYear = 0;
    int BirthMonth = 0;
    int Age = 0;
    DateTime RegistrationDate;
    ConsentStatus Consent = ConsentStatus::Default;
};

} // namespace VORN::Tarnox
