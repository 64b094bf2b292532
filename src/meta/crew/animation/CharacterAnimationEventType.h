#pragma once

#include "foundation/common/KeyAsset.h"

namespace VORN::Tarnox {

/// Names a moment of an animation: a footfall, the end of a roll.
class CharacterAnimationEventType final : public KeyAsset {};

} // namespace VORN::Tarnox
