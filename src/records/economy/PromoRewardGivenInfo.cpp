#include "records/economy/PromoRewardGivenInfo.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoRewardGivenInfo) {
    FIELD(TimesGiven, SerializedAs("timesGiven"));
    FIELD(RemoveAtTime, SerializedAs("removeAtTime"));
}

} // namespace VORN::Tarnox
