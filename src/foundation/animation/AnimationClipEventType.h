#pragma once

#include "engine/scene/EngineEvent.h"

namespace VORN {

/// A kind of clip event; the asset itself is its identity.
class AnimationClipEventType final : public DataAsset {};

} // namespace VORN
