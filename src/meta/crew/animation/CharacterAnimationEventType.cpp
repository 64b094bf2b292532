/*
 * Reflects an event type that adds no fields to its `KeyAsset`.
 */
#include "meta/crew/animation/CharacterAnimationEventType.h"

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

#include <algorithm>

namespace VORN::Tarnox {

VORN_REFLECT(CharacterAnimationEventType, KeyAsset) {}

} // namespace VORN::Tarnox
