#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "foundation/input/GestureInputType.h"

namespace VORN {

using GestureInputTypeEvent = EngineEvent<GestureInputType>;

/// While enabled, passes gestures on to responses wired in data.
class VornInputHandler final : public Component {
public:
    /// Every gesture, taps included.
    GestureInputTypeEvent OnSwipe;
    EngineEvent<> OnDoubleTap;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VORN
