#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/character/effects/JetpackCloudController.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
