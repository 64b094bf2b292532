/*
 * Gives the reward status its names and maps a player's calendar day to JSON.
 */
#include "records/events/CalendarRewardStateData.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(CalendarRewardStatus, Locked, Unclaimed, Claimed);

VORN_REFLECT(CalendarRewardStateData) {
    FIELD(Index, SerializedAs("index"));
    FIELD(ClaimDate, SerializedAs("claimDate"));
    FIELD(Status, SerializedAs("status"));
    FIELD(Rewards, SerializedAs("rewards"));
    FIELD(IsSpecial, SerializedAs("isSpecial"));
    // Left out of the JSON while false, so only days that have passed carry the key.
    FIELD(HasPassed, SerializedAs("hasPassed"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
