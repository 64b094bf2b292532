#pragma once

#include "runner/world/spawning/CurveSpawner.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// On a coin: keeps it on its curve when the runner's speed changes.
class CurveItemRepositioner final : public Component {
public:
    void Initialize(Ref<CurveSpawner> curveSpawner, float t);

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void SpeedChanged();

    Ref<EventChannel> _speedChangeEventChannel;
    Ref<CurveSpawner> _curveSpawner;
    float _t = 0;
};

} // namespace VORN::Tarnox
