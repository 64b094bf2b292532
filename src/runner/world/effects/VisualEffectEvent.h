#pragma once

#include "engine/scene/EngineEvent.h"
#include "runner/world/effects/IVisualEffect.h"

namespace VORN::Tarnox {

/// A wired event that hands on the effect it is about.
using VisualEffectEvent = EngineEvent<Ref<IVisualEffect>>;

} // namespace VORN::Tarnox
