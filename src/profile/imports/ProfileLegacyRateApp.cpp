/*
 * Maps the rating prompt's run number and two flags to camel-case JSON keys through reflection.
 */
#include "profile/imports/ProfileLegacyRateApp.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyRateApp) {
    FIELD(AskAfterRunNumber, SerializedAs("askAfterRunNumber"));
    FIELD(HasRated, SerializedAs("hasRated"));
    FIELD(NeverAskForRating, SerializedAs("neverAskForRating"));
}

} // namespace VORN::Tarnox
