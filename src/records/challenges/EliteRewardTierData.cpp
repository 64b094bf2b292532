#include "records/challenges/EliteRewardTierData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(EliteRewardTierData, RewardTierData) {
    FIELD(Label, IgnoreIfDefault());
}

} // namespace VORN::Tarnox
