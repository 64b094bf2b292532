#pragma once

#include "engine/animation/AnimationCurve.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

class SmoothFollow;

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

/// The jetpack's two clouds, which tilt and stretch while the flight climbs.
class JetpackEffectsController final : public Component {
public:
    void AttachToJetpack(const ModelAttachPoints& modelAttachPoints);
    void Detach();
    void StartBoost() { StartBoost(_heightAdjustmentTime); }
    void StartBoost(float time) { _boostTimer = time; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void ShowBoost(float strength);

    Ref<JetpackCloudController> _leftCloud;
    Ref<JetpackCloudController> _rightCloud;
    Ref<ModelAttachPointType> _leftCloudAttachPoint;
    Ref<ModelAttachPointType> _rightCloudAttachPoint;
    AnimationCurve _heightAdjustmentCurve; ///< The boost's strength, from 0 to 1 of its time.
    float _heightAdjustmentTime = 0;
    Vec3 _heightAdjustmentRotationVector{-1, 0, 0};
    Vec3 _heightAdjustmentScaleVector{0, 0, 1};

    Vec3 _baseRotation;
    Vec3 _baseScale{1};
    float _boostTimer = 0;
};

/// The cloud that trails the pogo stick and sways.
class PogostickEffectsController final : public Component {
public:
    void AttachToPogostick(const ModelAttachPoints& modelAttachPoints);
    void Dettach();

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _cloudRotationIntensity = 5.5f; ///< Degrees.
    Ref<SmoothFollow> _cloud;
    Ref<ModelAttachPointType> _cloudAttachPoint;
    float _extraRotationSpeed = 0;
    float _extraRotationOffset = 0;
};

} // namespace VORN::Tarnox
