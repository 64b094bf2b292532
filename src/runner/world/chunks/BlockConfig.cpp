/*
 * Registers the collider types and a block's settings for reflection. The speed modifiers are kept
 * raw, so -2 stays -2 here and becomes 0.5 only when read.
 */
#include "runner/world/chunks/BlockConfig.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(BlockColliderType, Box, Ramp, ReverseRamp);

VORN_REFLECT(BlockConfig, DataAsset) {
    FIELDS(ColliderType, GenerateThinCollider, IsClimbable, UseBlockModel, ShouldClearOnRevive, _speedModifier,
           _changeLaneSpeedModifier);
}

} // namespace VORN::Tarnox
