#include "records/accounts/LeaderboardsData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LeaderboardsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(UpdateFrequency, SerializedAs("updateFrequency"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(FriendRunsNeeded, SerializedAs("friendRunsNeeded"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(DefaultLeaderboards, SerializedAs("defaultLeaderboards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
