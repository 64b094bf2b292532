/*
 * Names the fields of `PowerConfig` that reflection can see, which here is every field that the
 * class declares.
 */
#include "runner/powers/PowerConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(PowerConfig, DataAsset) {
    FIELDS(DurationType, ActivationType, BaseDuration, BaseCooldown, PowerId, EffectTemplates, MutexGroupName,
           PauseGroupName, PausedByGroupName, PausedBy, PausedByHeadstart, ActivePropertyValues, PassivePropertyValues,
           OnActivated, OnDeactivated, OnExpired, IsRegularBoard, IsRandomBoard, IsFlightPower);
}

} // namespace VORN::Tarnox
