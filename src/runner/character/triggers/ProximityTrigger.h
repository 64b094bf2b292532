#pragma once

#include "runner/character/triggers/TriggerBase.h"

namespace VORN::Tarnox {

/// A wall across the whole route, some way before its object. It reports entries only.
class ProximityTrigger final : public TriggerBase, public ITriggerListener {
public:
    static constexpr float kTriggerWidth = 400;
    static constexpr float kTriggerHeight = 420;
    static constexpr float kTriggerDepth = 1;

    static Vec3 GetBoxSize() { return {kTriggerWidth, kTriggerHeight, kTriggerDepth}; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    float _distance = 40;
};

} // namespace VORN::Tarnox
