#pragma once

#include "content/gamedata/AssetCollection.h"
#include "foundation/animation/AnimationClipEventType.h"
#include "foundation/animation/AnimationEventsHandler.h"

namespace VORN::Tarnox {

/// The kinds of clip event, by name.
class AnimationClipEventTypeLoader final : public AssetCollection<AnimationClipEventType> {};

} // namespace VORN::Tarnox
