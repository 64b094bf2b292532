/*
 * Describes the leaderboard settings by their JSON names and schema rules. All three are required:
 * the update frequency and the runs needed must be at least 1, and the list of default
 * leaderboards needs at least one item.
 */
#include "records/accounts/LeaderboardsData.h"

#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(LeaderboardsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(UpdateFrequency, SerializedAs("updateFrequency"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(FriendRunsNeeded, SerializedAs("friendRunsNeeded"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(DefaultLeaderboards, SerializedAs("defaultLeaderboards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
