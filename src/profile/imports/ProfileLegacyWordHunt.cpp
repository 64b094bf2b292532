/*
 * Maps word hunt progress to JSON keys. The first is spelt `lastCheckedWorkIndex`, so match that
 * text, not the field name.
 */
#include "profile/imports/ProfileLegacyWordHunt.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyWordHunt) {
    FIELD(LastCheckedWordIndex, SerializedAs("lastCheckedWorkIndex"));
    FIELD(CurrentStreak, SerializedAs("currentStreak"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
}

} // namespace VORN::Tarnox
