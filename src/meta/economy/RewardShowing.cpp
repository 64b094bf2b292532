/*
 * Registers the abstract reward-showing system with reflection, under its base `AssetSystem`.
 */
#include "meta/economy/RewardShowing.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardShowing, AssetSystem) {}

} // namespace VORN::Tarnox
