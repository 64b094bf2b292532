/*
 * Maps the old consent to JSON keys, with both forms of age: a birth year and month, or an age
 * with its registration date.
 */
#include "profile/imports/ProfileLegacyDataConsent.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyDataConsent) {
    FIELD(BirthYear, SerializedAs("birthYear"));
    FIELD(BirthMonth, SerializedAs("birthMonth"));
    FIELD(Age, SerializedAs("age"));
    FIELD(RegistrationDate, SerializedAs("registrationDate"));
    FIELD(Consent, SerializedAs("consent"));
}

} // namespace VORN::Tarnox
