#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Names a tunable that powers add up.
class PropertyType final : public DataAsset {};

} // namespace VORN::Tarnox
