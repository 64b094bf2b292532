#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "foundation/common/ToggleValue.h"

namespace VORN::Tarnox {

/// Starts a change of the game's speed when a wired event calls it.
class BulletTimeInitiator : public Component {
public:
    void StartBulletTime();

private:
    VORN_REFLECTED;

    ToggleValue<AnimationCurve> _curve;
    float _timeScaleTarget = 1;
    float _duration = 0;     ///< Real seconds.
    EngineEvent<> _callback; ///< Raised at the end.
};

} // namespace VORN::Tarnox
