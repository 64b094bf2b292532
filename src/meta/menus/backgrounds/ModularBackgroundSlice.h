#pragma once

#include "engine/animation/Tween.h"
#include "meta/menus/backgrounds/BackgroundCylinderParticles.h"
#include "meta/menus/backgrounds/DynamicBackgroundSettings.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ModularBackgroundColorReceiver;

/// The backmost slice of reward and travel views: turning rays on a colour that the payloads choose.
class ModularBackgroundSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;

private:
    VORN_REFLECTED;

    void Update() override;
    void UpdateBackground();
    void ShowRing(const Shared<DynamicBackgroundSettings>& settings);

    Ref<ModularBackgroundColorReceiver> _colorReceiver;
    Ref<Transform> _rays;
    Ref<Transform> _secondRays;     ///< May be unset.
    float _raysRotationSpeed = -10; ///< Degrees a second.
    float _secondRaysRotationSpeed = -10;
    Ref<BackgroundCylinderParticles> _regularRing;
    Ref<BackgroundCylinderParticles> _reversedRing;

    float _secondsShown = 0;
    Tween _speedChange;
};

} // namespace VORN::Tarnox
