/*
 * Registers four plain colours and the nested striped background with reflection, over ColorData.
 */
#include "ui/schemas/ChallengeEventWidgetColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeEventWidgetColorData, ColorData) {
    FIELDS(ScoreTypeBg, RewardsInfoBg, LockedOverlay, LockedInfoBg, WidgetBgColorData);
}

} // namespace VORN::Tarnox
