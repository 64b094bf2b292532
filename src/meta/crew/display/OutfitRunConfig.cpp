/*
 * Registers the run outfit's fields for reflection, with OutfitBaseConfig as the parent type.
 */
#include "meta/crew/display/OutfitRunConfig.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(OutfitRunConfig, OutfitBaseConfig) {
    FIELDS(RunAnimator, RunAnimatorStateEvents, SprayCanAttachPoint, SprayCanTemplate);
}

} // namespace VORN::Tarnox
