/*
 * Registers the elite tier's label on top of the inherited fields, with IgnoreIfDefault.
 */
#include "records/challenges/EliteRewardTierData.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"

namespace VORN::Tarnox {

VORN_REFLECT(EliteRewardTierData, RewardTierData) {
    FIELD(Label, IgnoreIfDefault());
}

} // namespace VORN::Tarnox
