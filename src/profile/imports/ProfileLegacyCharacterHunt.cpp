/*
 * Maps the old character hunt's progress to JSON keys.
 */
#include "profile/imports/ProfileLegacyCharacterHunt.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyCharacterHunt) {
    FIELD(CurrentOccurrence, SerializedAs("currentOccurrence"));
    FIELD(CurrentWordIndex, SerializedAs("currentWordIndex"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
    // The key is shorter than the member's name, so matching by name alone would miss it.
    FIELD(HasCompletedPreviousCharacter, SerializedAs("hasCompletedPrevious"));
    FIELD(PendingCharacterRewards, SerializedAs("pendingCharacterRewards"));
}

} // namespace VORN::Tarnox
