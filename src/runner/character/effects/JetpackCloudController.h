#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

/// An exhaust cloud that follows a nozzle and sways.
class JetpackCloudController final : public Component {
public:
    void Attach(Transform& target);
    /// It keeps its last pose.
    void Detach() {
        _attached = false;
        _target = nullptr;
    }

private:
    VORN_REFLECTED;

    void OnCreate() override { _baseRotation = GetTransform().LocalEulerAngles(); }
    void OnEnable() override;
    void LateUpdate() override;

    float _rotationOffset = 0;    ///< The sway's phase,
    float _rotationSpeed = 0;     ///< its radians a second,
    float _rotationIntensity = 0; ///< and its degrees.
    float _rotationTime = 0;      ///< Smooths the turn towards the nozzle's.

    Ref<Transform> _target;
    Vec3 _baseRotation;
    float _rotationVelocity = 0;
    float _localTime = 0;
    bool _attached = false; ///< Its target may go before it is detached.
};

} // namespace VORN::Tarnox
