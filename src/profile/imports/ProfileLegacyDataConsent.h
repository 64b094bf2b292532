/*
 * Holds the old consent record.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyDataConsent {
    int BirthYear = 0;
    int BirthMonth = 0;
    // At zero, the migrator works the age out from BirthYear, if that is positive.
    int Age = 0;
    DateTime RegistrationDate;
    ConsentStatus Consent = ConsentStatus::Default;
};

} // namespace VORN::Tarnox
