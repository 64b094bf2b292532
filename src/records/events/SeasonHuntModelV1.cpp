/*
 * Reads the older season progress under the same keys as SeasonHuntModel; the entries of
 * "rewardsThisSeason" have another type, and there is no key for the unlock time.
 */
#include "records/events/SeasonHuntModelV1.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <limits>

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntModelV1, ModelBase) {
    FIELD(CollectedTokens, SerializedAs("collectedTokens"));
    FIELD(CurrentTimeSlotId, SerializedAs("currentTimeSlotId"));
    FIELD(Rewards, SerializedAs("rewardsThisSeason"));
    FIELD(ShownNewSeasonPopup, SerializedAs("shownNewSeasonPopup"));
    FIELD(LastUnlockedTierSeen, SerializedAs("lastUnlockedTierSeen"));
    FIELD(HasClaimedFirstSeasonHuntReward, SerializedAs("hasClaimedSeasonHuntReward"));
}

} // namespace VORN::Tarnox
