#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

/// The invisible touch area of a button.
class HitBox : public HitArea {};

} // namespace VORN::Tarnox
