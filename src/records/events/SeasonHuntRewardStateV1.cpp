/*
 * Maps a tier's index and its one status to JSON, the status stored as a number.
 */
#include "records/events/SeasonHuntRewardStateV1.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <limits>

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntRewardStateV1) {
    FIELD(TierIndex, SerializedAs("tierIndex"));
    FIELD(MainRewardsStatus, SerializedAs("mainRewardStatus"));
}

} // namespace VORN::Tarnox
