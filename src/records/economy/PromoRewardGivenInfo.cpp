/*
 * Binds a cross promotion's payout count and removal time to their JSON names.
 */
#include "records/economy/PromoRewardGivenInfo.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoRewardGivenInfo) {
    FIELD(TimesGiven, SerializedAs("timesGiven"));
    FIELD(RemoveAtTime, SerializedAs("removeAtTime"));
}

} // namespace VORN::Tarnox
