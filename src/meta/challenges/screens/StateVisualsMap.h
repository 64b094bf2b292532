#pragma once

#include "engine/scene/SceneObject.h"

namespace VORN::Tarnox {

/// What a world tour card shows. `RefreshNeed` is never shown: it asks the evaluation to run again.
enum class EventState { Locked, InProgress, Completed, Elite, Ended, Gated, RefreshNeed };

/// The visual group that a card shows in one state.
struct StateVisualsMap {
    EventState State = EventState::Locked;
    Ref<SceneObject> StateVisualsRoot;
};

} // namespace VORN::Tarnox
