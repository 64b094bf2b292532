#pragma once

#include "foundation/common/KeyAsset.h"

namespace VORN::Tarnox {

/// A kind of place on a model: the hand, the back, a nozzle.
class ModelAttachPointType final : public KeyAsset {};

} // namespace VORN::Tarnox
